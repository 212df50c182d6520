#pragma once
// The main window on the small fixture dictionary, with fake system services
// and errors recorded instead of shown in message boxes. Tests reach the
// window's parts by their designed names.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "common/FixtureDictionary.h"
#include "platform/FakePlatform.h"
#include "ui/DictionaryGrid.h"
#include "ui/ErrorReport.h"
#include "ui/SuffixPanel.h"
#include "ui/UTip.h"
#include "ui/UTraduce.h"

namespace vocablix::test {

class MainWindowFixture : public testing::Test {
protected:
    explicit MainWindowFixture(const std::vector<std::uint8_t>& storedValue = FixtureStoredValue())
        : storedValue_(storedValue) {}

    void SetUp() override {
        SetErrorReportSink([this](const std::string& message) { errors.push_back(message); });
        window = std::make_unique<TVTraduce>(platform, storedValue_);
        Timer1()->stop();  // ticks are driven by hand
        tip = std::make_unique<TVTip>(fakes.pointer, fakes.screens);
        window->SetTip(tip.get());
    }
    void TearDown() override {
        tip.reset();
        window.reset();
        SetErrorReportSink({});
    }

    // The window's part of that name; a missing part fails the test.
    template <typename Part>
    Part* Find(const char* name) const {
        Part* part = window->findChild<Part*>(QString::fromLatin1(name));
        if (!part) throw std::logic_error(std::string("the main window has no ") + name);
        return part;
    }
    QLineEdit* Edit1() const { return Find<QLineEdit>("Edit1"); }
    SuffixPanel* PSufijo() const { return Find<SuffixPanel>("PSufijo"); }
    DictionaryGrid* DBGrid1() const { return Find<DictionaryGrid>("DBGrid1"); }
    QTimer* Timer1() const { return Find<QTimer>("Timer1"); }
    QMenu* PopupMenu1() const { return Find<QMenu>("PopupMenu1"); }
    QAction* Action(const char* name) const { return Find<QAction>(name); }

    const Tabla& Table() const { return window->Table(); }
    std::string Current() const { return Table().TablaINGLES.AsString(); }
    std::string Note() const { return PSufijo()->Caption(); }

    FakePlatform fakes;
    Platform platform = fakes.View();
    std::unique_ptr<TVTraduce> window;
    std::unique_ptr<TVTip> tip;
    std::vector<std::string> errors;

private:
    std::vector<std::uint8_t> storedValue_;
};

}  // namespace vocablix::test
