// The fixture of tests that drive the real windows with input events. Message boxes and file dialogs stay scripted.
#pragma once

#include <functional>

#include <QAbstractButton>
#include <QTest>

#include "app/command_ids.h"
#include "app/control_panel.h"
#include "app/main_frame.h"
#include "app/views/main_view.h"
#include "support/program_test.h"
#include "support/test_scenes.h"

class QDialog;

// How long a wait may last: it ends as soon as what it waits for has happened, so a busy machine only takes longer.
constexpr int kPatienceMs = 30'000;

// Lets the program's events run until the condition holds. Tells whether it came to hold.
template <class Condition>
bool Eventually(Condition condition) {
    return QTest::qWaitFor(condition, kPatienceMs);
}

class AppTest : public ProgramTest {
protected:
    AppTest();

    // As from its menu item, and then lets what it posted run.
    void RunCommand(int id);

    // Has `use` operate the next modal dialog that opens. The dialog is cancelled if `use` leaves it open.
    void OnNextDialog(std::function<void(QDialog&)> use);

    CMainFrame frame;
    CVelmarisView& view = frame.View();
};

// What is asked before unsaved painting would be thrown away.
QString SaveQuestion(const QString& documentTitle);

// The n-th visible button, check box or radio button with that text, ampersands aside.
QAbstractButton& FindButton(const QWidget& window, const QString& text, int index = 0);
void Click(const QWidget& window, const QString& text, int index = 0);
