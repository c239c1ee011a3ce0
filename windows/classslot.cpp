#include "classslot.h"

#include "app/kit/controls.h"
#include "app/kit/fieldmenu.h"
#include "app/kit/namedlist.h"
#include "app/session/entriesmodel.h"
#include "app/shell/guard.h"
#include "designnames.h"
#include "entries/entries.h"
#include "notgradeddialog.h"
#include "report/report.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <utility>

using app::Label;
using report::Count;

namespace {

// The common slot, from its line (the top of its list) and the list's left.
constexpr QRect kList {24, 0, 145, 28};
constexpr QSize kAdd {89, 25};
constexpr int kFieldsTop = 40;
constexpr QSize kField {49, 28};

struct Caption {
    QPoint at;
    int wrap;
};

// Pupils, graded 5, graded 4, graded 3, failing (their texts are the counts'
// own, report::kCountTable); the lefts of the fields.
constexpr Caption kCaptions[] = {
    {{168, -24}, 102}, {{280, 0}, 0}, {{400, 0}, 0}, {{520, 0}, 0}, {{0, 16}, 131},
};
constexpr int kFieldLefts[] = {184, 280, 400, 520, 0};
static_assert(std::size(kCaptions) == report::kTypedCounts.size() &&
              std::size(kFieldLefts) == report::kTypedCounts.size());

// What a screen reader announces. Every slot repeats the same five captions,
// so a field's name leads with its slot; the words are the captions', spelled
// right. A button's name begins with its caption, so that what a sighted
// helper reads out and what the reader says agree.
QString slotName(int slot) { return QStringLiteral("Класс %1").arg(slot); }

// A list without the focus hands the mouse wheel to the window, so that
// scrolling past the slots never changes a chosen class (nor does the wheel
// give a list the focus).
class WheelScrollsWindow : public QObject {
public:
    WheelScrollsWindow(QComboBox* list, QWidget* viewport) : QObject(list), viewport_(viewport)
    {
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(parent())->hasFocus())
            return false;
        QCoreApplication::sendEvent(viewport_, event);
        return true;
    }

private:
    QWidget* viewport_;
};

// An editable list of the classes that completes what is typed.
QComboBox* addClassList(QWidget* area, int slot, const QRect& geometry, const QFont& font)
{
    auto* list = new app::NamedList(area);
    list->setName(slotName(slot), QStringLiteral("класс не выбран"));
    list->setObjectName(design::comboBoxName(design::slotList(slot)));
    list->setFont(font);
    list->setGeometry(geometry);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(8);
    Q_ASSERT(entries::classNames().size() == design::kClassNames);
    list->addItems(entries::classNames());
    list->setCurrentIndex(-1);
    list->completer()->setCompletionMode(QCompleter::InlineCompletion);
    list->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    list->setFocusPolicy(Qt::StrongFocus);
    list->hide();
    return list;
}

// Which item of the list its text names, as the design's report reads it:
// Qt keeps its current index while the user types over it, and the
// completion may leave the typed letters' case.
int classNamed(const QComboBox* list)
{
    return list->findText(list->currentText(), Qt::MatchFixedString);
}

// The slot's list and fields shown and edited as its row of the entries:
// each edit goes into the entries, every key of it; a change from elsewhere
// (Open, a paste) sets each control that shows otherwise, and nothing of
// what a control itself wrote is written back into it, so that typing keeps
// a field's cursor and undo history and a list's half-typed text.
class SlotBinding : public QObject {
public:
    SlotBinding(app::EntriesModel& entries, int slot, QComboBox* list, const CountFields& fields)
        : QObject(list), entries_(entries), slot_(slot), list_(list), fields_(fields)
    {
        app::connectGuarded(list, &QComboBox::editTextChanged, this, [this] {
            edit([this] { entries_.setClass(slot_, classNamed(list_)); });
        });
        for (const Count count : report::kTypedCounts) {
            QLineEdit* field = fields_[static_cast<std::size_t>(count)];
            app::connectGuarded(field, &QLineEdit::textChanged, this, [this, count, field] {
                edit([this, count, field] { entries_.setText(slot_, count, field->text()); });
            });
        }
        onSlotChanged(entries, slot, this, [this] {
            if (!editing_)
                show();
        });
        // What the row holds already, for a window made after it was filled.
        show();
    }

private:
    void edit(const std::function<void()>& write)
    {
        editing_ = true;
        const auto done = qScopeGuard([this] { editing_ = false; });
        write();
    }

    void show() const
    {
        const entries::ClassEntry& entry = entries_.slot(slot_);
        const int k = entry.classIndex;
        const QString name = k >= 0 ? entries::classNames()[k] : QString();
        // An editable list empties its text for no item.
        if (list_->currentIndex() != k || list_->currentText() != name)
            list_->setCurrentIndex(k);
        for (const Count count : report::kTypedCounts) {
            QLineEdit* field = fields_[static_cast<std::size_t>(count)];
            if (field->text() != entry.counts[count])
                field->setText(entry.counts[count]);
        }
    }

    app::EntriesModel& entries_;
    int slot_;
    QComboBox* list_;
    CountFields fields_;
    bool editing_ = false;
};

// The slot's counts beyond its fields asked for over `window` and, once
// taken, put into the entries; the dialog goes when it closes.
void askNotGraded(QWidget* window, app::EntriesModel* entries, int slot)
{
    const entries::ClassEntry& entry = entries->slot(slot);
    QString title = slotName(slot);
    if (entry.classIndex >= 0)
        title += QStringLiteral(" (") + entries::classNames()[entry.classIndex] + u')';
    auto* dialog = new NotGradedDialog(window, title, entry.counts);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    app::connectGuarded(dialog, &QDialog::accepted, dialog, [dialog, entries, slot] {
        for (const Count count : report::kUntypedCounts)
            entries->setText(slot, count, dialog->text(count));
    });
    // Back where the teacher was, whichever way it closes, once the window
    // system hands the window the focus again.
    app::connectGuarded(dialog, &QDialog::finished, window,
                        [from = QPointer<QWidget>(QApplication::focusWidget())] {
                            if (from)
                                from->setFocus();
                        });
    dialog->open();
}

}  // namespace

ClassSlot::ClassSlot(QWidget* area, int slot, const Design& design, const QFont& font,
                     QWidget* wheelTo, app::EntriesModel& entries, CountsMark::Format format)
    : slot_(slot), entries_(&entries)
{
    const int y = design.line;
    list_ = addClassList(area, slot, kList.translated(0, y), font);
    new WheelScrollsWindow(list_, wheelTo);
    add_ = app::addButton(area, design::buttonName(design::slotAdd(slot)),
                          {QPoint(kList.left(), y + design.addTop), kAdd},
                          QStringLiteral("Добавить"), font, false);
    add_->setAccessibleName(QStringLiteral("Добавить класс %1").arg(slot));
    add_->setAccessibleDescription(QStringLiteral("Показывает поля класса %1").arg(slot));

    for (const Count field : report::kTypedCounts) {
        const std::size_t j = index(field);
        Caption caption = kCaptions[j];
        if (field == Count::Failing)
            caption.at.setX(design.failingLeft);
        else if (field != Count::Pupils)
            caption.wrap = design.wraps[j - 1];
        const QString text = design.captions[j]
            ? QString::fromUtf16(design.captions[j])
            : QString::fromUtf8(report::describe(field).caption);
        captions_[j] = new Label(area, design::labelName(design::slotCaption(slot, field)),
                                 caption.at + QPoint(0, y), font, text, caption.wrap);
        captions_[j]->hide();
        // Captions lie beneath the lists and fields they touch.
        captions_[j]->lower();
        const int left = field == Count::Failing ? design.failingLeft : kFieldLefts[j];
        fields_[j] = app::addEdit(area, design::editName(design::slotField(slot, field)),
                                  {QPoint(left, y + kFieldsTop), kField}, font, false);
        fields_[j]->setAccessibleName(slotName(slot) + QStringLiteral(": ") +
                                      QString::fromUtf8(report::describe(field).words));
    }
    new SlotBinding(entries, slot, list_, fields_);

    // The counts no field shows, asked for from the slot's context menu
    // (and by the window's key wherever in the slot the focus is).
    QString item = QString::fromUtf16(kNotGradedWords) + u'…';
    item[0] = item[0].toUpper();
    auto* menu = new app::FieldMenu(list_, QStringLiteral("NotGraded%1").arg(slot), item,
                                    notGradedKeys(), [list = list_, entries = entries_, slot] {
                                        ::askNotGraded(list->window(), entries, slot);
                                    });
    menu->add(list_, list_->lineEdit());
    menu->add(list_->lineEdit(), list_->lineEdit());
    for (QLineEdit* field : fields_)
        menu->add(field, field);

    // Counts that do not add up are marked while they are typed, and so are
    // pupils not graded or exempt.
    auto* words = new SlotWords(area, fields_);
    countsMark_ =
        new CountsMark(area, entries, slot, slotName(slot), fields_, *words, std::move(format));
    notGradedMark_ = new NotGradedMark(area, entries, slot, slotName(slot), fields_, *words);
}

void ClassSlot::markEntries() const
{
    countsMark_->update();
    notGradedMark_->update();
}

void ClassSlot::askNotGraded() const { ::askNotGraded(list_->window(), entries_, slot_); }

bool ClassSlot::holds(const QWidget* widget) const
{
    return widget &&
        (widget == list_ || widget == list_->lineEdit() ||
         std::find(fields_.begin(), fields_.end(), widget) != fields_.end());
}

void ClassSlot::setChoosable(bool shown) const
{
    list_->setVisible(shown);
    add_->setVisible(shown);
}

void ClassSlot::reveal()
{
    const int k = entries_->slot(slot_).classIndex;
    if (k < 0 || k >= design::kClassNames)
        return;
    showFields();
}

void ClassSlot::showFields()
{
    for (std::size_t j = 0; j < captions_.size(); ++j) {
        captions_[j]->show();
        fields_[j]->show();
    }
    countsMark_->setRevealed(true);
    notGradedMark_->setRevealed(true);
}

QList<QWidget*> ClassSlot::tabOrder() const
{
    QList<QWidget*> order {list_, add_};
    for (QLineEdit* field : fields_)
        order << field;
    return order;
}
