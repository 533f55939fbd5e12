#include "program/largest_window.h"

#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <memory>

namespace {

// A title bar and borders as the common window managers draw them at 100 %, with some to spare.
constexpr QSize kFrame(16, 48);

template <typename Form> QSize frameSize() {
    return std::make_unique<Form>()->sizeHint() + kFrame;
}

} // namespace

QSize largestWindow() {
    QSize largest;
    for (const QSize size : {frameSize<TForm1>(), frameSize<TForm2>(), frameSize<TForm3>(),
                             frameSize<TForm4>(), frameSize<TForm5>()})
        largest = largest.expandedTo(size);
    return largest;
}
