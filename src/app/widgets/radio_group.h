// Radio buttons that choose a value of an enumeration: the first button stands for 0, the next for 1, and so on.
#pragma once

#include <QBoxLayout>
#include <QButtonGroup>
#include <QStringList>

class RadioGroup : public QButtonGroup {
public:
    RadioGroup(const QStringList& labels, QObject* parent);

    // Puts the buttons into a new layout. For any other arrangement, place each button(value) yourself.
    QBoxLayout* AsRow() const { return Arrange(QBoxLayout::LeftToRight); }
    QBoxLayout* AsColumn() const { return Arrange(QBoxLayout::TopToBottom); }

    // Gives each button, in order, its tool tip and status text.
    void SetPrompts(const QStringList& prompts);

    // -1 while no button is checked.
    template <class Enum = int>
    Enum Value() const {
        return static_cast<Enum>(checkedId());
    }

    template <class Enum>
    Enum ValueOr(Enum whileNoneIsChecked) const {
        return checkedButton() ? Value<Enum>() : whileNoneIsChecked;
    }

    // A value without a button leaves none checked.
    template <class Enum>
    void SetValue(Enum value) {
        Check(static_cast<int>(value));
    }

private:
    QBoxLayout* Arrange(QBoxLayout::Direction direction) const;
    void Check(int value);
};
