#pragma once
// A trace window on the offscreen platform over a known trace, with the message service
// scripted so that no box blocks, and helpers that type into an edit and leave it.
#include "editor/TraceForm.h"
#include "support/ControlByName.h"
#include "support/TraceState.h"

#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <string>


class TraceWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override { Open({}); }
    void TearDown() override;

    // Sets up the state for these units and opens trace window 1 over it.
    void Open(const TUnits& units);
    // Opens trace window 1 afresh over the state as it is.
    void Reopen();
    // Enters edit n, replaces its text by typing, and leaves it for edit `next`.
    void Type(int n, const std::string& text, int next = 1);
    QLineEdit* Edit(int n) const { return form->Edit(n); }
    std::string EditText(int n) const;
    // The window's control of that object name.
    template <class T>
    T* Control(const char* name) const { return ::Control<T>(*form, name); }
    // The Find list, and a click of the Find button that opens it.
    QListWidget* FindList() const { return Control<QListWidget>("ListBox1"); }
    void ClickFindButton() const { Control<QToolButton>("SpeedButton1")->click(); }
    std::string Field(int field) const;
    // The texts of the boxes shown since the last call.
    std::vector<std::string> Boxes();

    std::unique_ptr<TTraceForm> form;
};
