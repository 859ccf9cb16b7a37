/*
 * Gives each button its place in the list of labels as its id, so that a cast turns the checked id
 * into an enumeration value.
 */
#include "app/widgets/radio_group.h"

#include <QRadioButton>

#include "app/widgets/layouts.h"

RadioGroup::RadioGroup(const QStringList& labels, QObject* parent) : QButtonGroup(parent) {
    for (int value = 0; value < labels.size(); ++value) addButton(new QRadioButton(labels[value]), value);
}

void RadioGroup::SetPrompts(const QStringList& prompts) {
    // There may be fewer prompts than buttons but not more: button() is null for an unknown id.
    for (int value = 0; value < prompts.size(); ++value) SetPrompt(*button(value), prompts[value]);
}

QBoxLayout* RadioGroup::Arrange(QBoxLayout::Direction direction) const {
    auto* layout = new QBoxLayout(direction);
    for (QAbstractButton* radio : buttons()) layout->addWidget(radio);
    return layout;
}

void RadioGroup::Check(int value) {
    // An exclusive group refuses to have none checked.
    setExclusive(false);
    for (QAbstractButton* radio : buttons()) radio->setChecked(id(radio) == value);
    setExclusive(true);
}
