// A slider with its value beside it in an edit box. Typing a number within the range moves the slider; any other text
// leaves it where it is.
#pragma once

#include <QWidget>

class QLineEdit;
class QSlider;

class NumberSlider : public QWidget {
    Q_OBJECT

public:
    // A value outside the range is limited to it.
    NumberSlider(int minimum, int maximum, int value);

    // The slider's position, whatever the box says.
    int Value() const;

signals:
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowValue();
    void TakeText(const QString& text);

    QSlider* slider_;
    QLineEdit* box_;
};

// An edit box just wide enough for a number of three digits.
QLineEdit* NumberBox();
