#pragma once
// The main window on the small fixture dictionary, with fake system services
// and errors recorded instead of shown in message boxes.
#include <gtest/gtest.h>

#include <memory>

#include "platform/FakePlatform.h"
#include "ui/ErrorReport.h"
#include "ui/UTip.h"
#include "ui/UTraduce.h"
#include "unit/FixtureDictionary.h"

namespace vocablix::test {

class MainWindowFixture : public testing::Test {
protected:
    explicit MainWindowFixture(const std::vector<std::uint8_t>& storedValue = FixtureStoredValue())
        : storedValue_(storedValue) {}

    void SetUp() override {
        SetErrorReportSink([this](const std::string& message) { errors.push_back(message); });
        window = std::make_unique<TVTraduce>(platform, storedValue_);
        window->Timer1.stop();  // ticks are driven by hand
        tip = std::make_unique<TVTip>(fakes.pointer, fakes.screens);
        window->SetTip(tip.get());
    }
    void TearDown() override {
        tip.reset();
        window.reset();
        SetErrorReportSink({});
    }

    std::string Current() const { return window->Tabla.TablaINGLES.AsString(); }
    std::string Note() const;

    FakePlatform fakes;
    Platform platform = fakes.View();
    std::unique_ptr<TVTraduce> window;
    std::unique_ptr<TVTip> tip;
    std::vector<std::string> errors;

private:
    std::vector<std::uint8_t> storedValue_;
};

}  // namespace vocablix::test
