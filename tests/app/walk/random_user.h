// Somebody who works every window of the program at random, with mouse and keyboard, message boxes included.
#pragma once

#include <functional>

#include <QDir>
#include <QPointer>
#include <QWindow>

#include "app/walk/dice.h"
#include "app/window_prompts.h"

class CMainFrame;

class RandomUser : public WindowPrompts, public QObject {
public:
    // Every file that is opened or saved is in `folder`.
    RandomUser(CMainFrame& frame, const QString& folder, unsigned seed);

    // Takes that many steps. `check` runs between them, whenever no dialog is open, and ends the walk by returning
    // false.
    void Walk(int steps, const std::function<bool()>& check);

private:
    std::optional<QString> ChooseFile(const FileRequest& request) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void Step();
    void UseWindows();
    void UseDialog(QWidget& dialog);
    void UsePopUp(QWidget& popUp);
    void OpenLayerView();
    void RunCommand(QWidget& window);
    void Stroke(QWidget& window);
    void PenStroke(QWidget& canvas);
    void UseControl(QWidget& window);
    void Type(QWidget& control);
    void PressKey(QWidget& window);
    void Click(QWidget& widget, QPoint point);
    void Drag(QWidget& widget, QPoint start, int moves, const std::function<void()>& meanwhile = {});
    void ReleaseButton();
    Qt::KeyboardModifiers Modifiers();

    CMainFrame& frame_;
    QDir folder_;
    Dice dice_;
    int stepsLeft_ = 0;
    int walkLevel_ = 0;  // the depth of event loops while no dialog is open

    QPointer<QWindow> pressedWindow_;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
    QPoint pointer_;  // in pressedWindow_
};
