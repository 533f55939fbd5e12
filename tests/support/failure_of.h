#pragma once

#include "failures/exceptions.h"

#include <QString>

// Runs an operation and returns the message of the failure it raised, empty when it raised none.
template <class Operation> QString failureOf(Operation&& operation) {
    try {
        operation();
    } catch (const Exception& failure) {
        return QString::fromStdString(failure.Message());
    }
    return {};
}
