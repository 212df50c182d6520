#pragma once
// The program's standard error report: an error that escapes a handler is
// shown in a message box captioned "Vocablix", and the program carries on.
#include <functional>
#include <string>

namespace vocablix {

// Runs a handler, reporting any error that escapes it.
void RunReportingErrors(const std::function<void()>& handler);

// The handler wrapped to run under the error report: for menu items, timers
// and clicks.
template <typename Handler>
auto ReportingErrors(Handler handler) {
    return [handler] { RunReportingErrors(handler); };
}

// Where reports go; a message box unless replaced (tests record them).
void SetErrorReportSink(std::function<void(const std::string& message)> sink);
void ReportError(const std::string& message);

}  // namespace vocablix
