/*
 * Sends error messages to one replaceable sink, at first a modal message box. RunReportingErrors
 * turns an exception that leaves a handler into such a message instead of passing it on to the
 * caller.
 */
#include "ui/ErrorReport.h"

#include <QMessageBox>
#include <exception>

#include "platform/QtText.h"

namespace vocablix {
namespace {

// Returned by reference, so SetErrorReportSink replaces the sink by assigning to it.
std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink = [](const std::string& message) {
        QMessageBox::critical(nullptr, QStringLiteral("Vocablix"), ToQString(message));
    };
    return sink;
}

}  // namespace

void SetErrorReportSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

void ReportError(const std::string& message) { Sink()(message); }

void RunReportingErrors(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ReportError(e.what());
    } catch (...) {
        ReportError("Unknown error");
    }
}

}  // namespace vocablix
