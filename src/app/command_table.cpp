/*
 * Makes one QAction for each command and keeps it in step with the command's own functions. A
 * trigger, from a menu, a button or a key, goes through Send, which asks once more whether the
 * command is enabled. States are polled, not pushed: UpdateStates runs before the event loop
 * blocks, before a typed key is matched with the shortcuts, and after each trigger.
 */
#include "app/command_table.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>

#include "app/artwork.h"
#include "app/busy.h"

namespace {

// A menu draws a radio mark for an action in an exclusive group.
void GiveRadioMark(QAction& action) {
    // The group is a child of its single action and goes with it. ExclusiveOptional lets that
    // action be unchecked again, which a strictly exclusive group would refuse.
    auto* group = new QActionGroup(&action);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    group->addAction(&action);
}

// The alias follows the enabled state of the real action and passes its trigger on, so that the
// command still runs by one path. It has no keys of its own, and belongs to the menu or toolbar it
// is made for.
QAction* CreateAlias(QAction& action, const QString& text, QWidget& parent) {
    auto* alias = new QAction(action.icon(), text, &parent);
    alias->setStatusTip(action.statusTip());
    alias->setWhatsThis(action.whatsThis());
    alias->setEnabled(action.isEnabled());
    QObject::connect(&action, &QAction::enabledChanged, alias, &QAction::setEnabled);
    QObject::connect(alias, &QAction::triggered, &action, &QAction::trigger);
    return alias;
}

}  // namespace

CommandTable::CommandTable(QWidget& window) : window_(window) {
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CommandTable::UpdateStates);
    window_.installEventFilter(this);
}

bool CommandTable::eventFilter(QObject*, QEvent* event) {
    // A key that was typed ahead, during a long operation, arrives before the program has been idle.
    if (event->type() == QEvent::ShortcutOverride) UpdateStates();
    return false;
}

void CommandTable::Add(std::initializer_list<Command> commands) {
    for (const Command& command : commands) {
        // A second command under one id would never run, and its keys would run the first.
        if (entries_.contains(command.id)) qFatal("Command id %d is taken twice", command.id);
        entries_.emplace(command.id, Entry{command, CreateAction(command)});
    }
}

QAction* CommandTable::CreateAction(const Command& command) {
    auto* action = new QAction(command.text, this);
    action->setData(command.id);
    const QString status = command.prompt.section(u'\n', 0, 0).trimmed();
    action->setStatusTip(status);
    action->setWhatsThis(QString(status).replace(u'\t', u'\n'));
    action->setToolTip(command.prompt.section(u'\n', 1).trimmed());
    if (!command.icon.isEmpty()) action->setIcon(Icon(command.icon));

    // A std::function counts as true when it holds something, so having a `checked` function is
    // what gives a command its mark.
    action->setCheckable(static_cast<bool>(command.checked));
    // A menu has one place for icon or mark, and the mark says more.
    action->setIconVisibleInMenu(!command.checked);
    if (command.radioMark) GiveRadioMark(*action);

    QList<QKeySequence> keys;
    for (const QString& key : command.keys) keys << QKeySequence(key, QKeySequence::PortableText);
    action->setShortcuts(keys);
    // Qt heeds the keys of an action only once it belongs to a widget; a place in a menu is not
    // needed.
    window_.addAction(action);

    // The id is captured by value, since `command` refers to the caller's list, which is gone by
    // the time of a trigger.
    connect(action, &QAction::triggered, this, [this, id = command.id] {
        if (!IsBusy()) Send(id);
        // Qt has already flipped a checkable action by now; this sets the mark back to the real
        // state, also when nothing was sent.
        UpdateStates();
    });
    return action;
}

// An unknown id throws std::out_of_range, here and in Send.
QAction* CommandTable::Action(int id) const {
    return entries_.at(id).action;
}

void CommandTable::Fill(QWidget& menuOrToolBar, const CommandItems& items) const {
    for (const CommandItem& item : items) {
        if (item.id == kSeparator) {
            auto* separator = new QAction(&menuOrToolBar);
            separator->setSeparator(true);
            menuOrToolBar.addAction(separator);
        } else {
            QAction* action = Action(item.id);
            menuOrToolBar.addAction(item.text ? CreateAlias(*action, item.text, menuOrToolBar) : action);
        }
    }
}

void CommandTable::PopUp(const CommandItems& items, QPoint position, QWidget& parent) const {
    if (IsBusy()) return;
    auto* menu = new QMenu(&parent);
    // popup returns at once, so the menu must outlive this call and delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    Fill(*menu, items);
    menu->popup(position);
}

void CommandTable::Send(int id) {
    const Command& command = entries_.at(id).command;
    if (!command.enabled || command.enabled()) command.handler();
}

void CommandTable::Post(int id) {
    QMetaObject::invokeMethod(
        this, [this, id] { Send(id); }, Qt::QueuedConnection);
}

void CommandTable::UpdateStates() {
    for (const auto& [id, entry] : entries_) {
        if (entry.command.enabled) entry.action->setEnabled(entry.command.enabled());
        if (entry.command.checked) entry.action->setChecked(entry.command.checked());
    }
}
