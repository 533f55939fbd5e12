#pragma once

#include <QWidget>
#include <concepts>

// What the application object asks of a window it creates: it is a top-level widget, built
// whole by its default constructor, and runs its creation handler when told to, once.
template <class T>
concept Form = std::derived_from<T, QWidget> && std::default_initializable<T> && requires(T& form) {
    form.DoCreate();
};
