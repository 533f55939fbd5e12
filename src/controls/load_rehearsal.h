#pragma once

#include <string>

class EventHandler;
class QObject;

// A topic's files are named once, in its window's click handler. Running the handler while a
// rehearsal is under way tells which text it loads without loading anything: the loading
// operations note the file's name and return.
class LoadRehearsal {
public:
    LoadRehearsal();
    ~LoadRehearsal();
    LoadRehearsal(const LoadRehearsal&) = delete;
    LoadRehearsal& operator=(const LoadRehearsal&) = delete;

    // The rehearsal under way, or null while loads are real.
    static LoadRehearsal* current();

    void noteText(const std::string& name) { m_textFile = name; }

private:
    friend std::string textFileLoadedBy(const EventHandler& handler, QObject& sender);

    LoadRehearsal* m_outer;
    std::string m_textFile;
};

// The name of the text file the handler loads when the sender runs it; empty if it loads none.
std::string textFileLoadedBy(const EventHandler& handler, QObject& sender);
