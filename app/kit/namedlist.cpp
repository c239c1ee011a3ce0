/*
 * Gives a combo box names that a screen reader can follow. A factory, installed with the first
 * list made, supplies an accessible interface that reads the live widget and keeps no state of its
 * own. A list to choose from carries the shown item in its name and reports a change of name when
 * the index changes; an editable one leaves the reading to its text field, whose name switches
 * between two texts as the field empties and fills.
 */
#include "namedlist.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace app {

namespace {

// Qt's list interface in all but the name: the same role, parts, state and
// actions.
class AccessibleNamedList : public QAccessibleWidget {
public:
    explicit AccessibleNamedList(NamedList* list) : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // lineEdit() is null unless the list is editable, so it is read only in that case.
        const QString shown =
            list()->isEditable() ? list()->lineEdit()->text() : list()->currentText();
        switch (kind) {
        case QAccessible::Name:
            if (list()->accessibleName().isEmpty() && !shown.isEmpty())
                return shown;
            // A list named "Класс" showing "5А" is read as "Класс: 5А". An editable list keeps the
            // bare name, its text being read from the field.
            if (!list()->isEditable() && !shown.isEmpty())
                return QAccessibleWidget::text(kind) + QStringLiteral(": ") + shown;
            return QAccessibleWidget::text(kind);
        case QAccessible::Value:
            return shown;
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    // The item list, then the text field.
    int childCount() const override { return list()->isEditable() ? 2 : 1; }

    // The numbering must agree with childCount() and indexOfChild(): 0 is the item view, 1 the
    // text field, which exists only in an editable list.
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->isEditable())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* part) const override
    {
        if (part->object() == list()->view())
            return 0;
        if (list()->isEditable() && part->object() == list()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // x and y are screen coordinates, so the field's corner is mapped to the screen first. A
        // list without a field gives null: no part of it lies under the point.
        const QLineEdit* field = list()->lineEdit();
        if (field && QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(x, y))
            return child(1);
        return nullptr;
    }

    // The list keeps the focus for its text field, which is where a reader
    // follows it.
    QAccessibleInterface* focusChild() const override
    {
        return list()->isEditable() ? child(1) : QAccessibleWidget::focusChild();
    }

    // A caption beside a list to choose from is not what a reader should
    // say for it: Orca speaks a label in place of the name, and the name
    // is what holds the item shown.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (!list()->isEditable())
            found.removeIf(
                [](const auto& relation) { return relation.second & QAccessible::Label; });
        return found;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Read from the view on each query, so it holds however the popup was opened or closed.
        s.expanded = list()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    QString localizedActionDescription(const QString& action) const override
    {
        // Translated in QComboBox's own context, where Qt's translations hold this text.
        return action == showMenuAction() || action == pressAction()
            ? QComboBox::tr("Open the combo box selection popup")
            : QString();
    }

    void doAction(const QString& action) override
    {
        // Both actions do the same: they toggle the popup by whether its view is visible now.
        if (action != showMenuAction() && action != pressAction())
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* namedListInterface(const QString&, QObject* object)
{
    // The factory is asked about objects of other kinds too; null leaves those to Qt's other
    // interfaces.
    auto* list = qobject_cast<NamedList*>(object);
    return list ? new AccessibleNamedList(list) : nullptr;
}

}  // namespace

NamedList::NamedList(QWidget* parent, bool editable) : QComboBox(parent)
{
    // The static's initializer runs once, however many lists are made, so the factory is installed
    // a single time. The comma expression is there to give the void call a value.
    static const bool installed = (QAccessible::installFactory(namedListInterface), true);
    Q_UNUSED(installed);
    if (!editable) {
        // The name holds the item shown: a reader is told it has changed.
        connect(this, &QComboBox::currentIndexChanged, this, [this] {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        });
        return;
    }
    setEditable(true);
    // Must follow setEditable(true), which creates the line edit. The connection belongs to that
    // field object.
    connect(lineEdit(), &QLineEdit::textChanged, this, &NamedList::nameField);
}

void NamedList::setName(const QString& name, const QString& whenEmpty)
{
    name_ = name;
    whenEmpty_ = whenEmpty;
    setAccessibleName(name);
    // textChanged comes only with the next edit, so the field is named at once for the text it
    // already holds.
    nameField();
}

void NamedList::nameField()
{
    // A list to choose from has no field; its name is put together in the interface's text().
    if (!lineEdit())
        return;
    // Typing "5" into an empty field switches it from whenEmpty_ to name_; typing "А" after it
    // changes nothing; deleting both brings whenEmpty_ back.
    const QString& name = lineEdit()->text().isEmpty() ? whenEmpty_ : name_;
    // This runs on every change of the text, and setting a name notifies screen readers, so an
    // unchanged name is not set again.
    if (lineEdit()->accessibleName() != name)
        lineEdit()->setAccessibleName(name);
}

}  // namespace app
