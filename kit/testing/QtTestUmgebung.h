#pragma once
// One QApplication for a GoogleTest program that drives real widgets: headless
// unless a platform is chosen, Fusion style, kept open when windows close.

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace kit::testing {

class QtUmgebung : public ::testing::Environment {
public:
    explicit QtUmgebung(const char* name) : name_(name) {}
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        argv_[0] = const_cast<char*>(name_);
        app_ = std::make_unique<QApplication>(argc_, argv_);
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { app_.reset(); }

private:
    const char* name_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Registers the application for the whole test program; use at namespace scope.
inline ::testing::Environment* QtUmgebungAnmelden(const char* name)
{
    return ::testing::AddGlobalTestEnvironment(new QtUmgebung(name));
}

} // namespace kit::testing
