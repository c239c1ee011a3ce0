/*
 * Turns pupils' mark lists, read from files or the clipboard, into class counts that can be
 * checked, corrected and handed to the report. The classes found live in count_; the current row
 * of the class list decides which of them the other controls show and change. A choice in a box
 * goes to count_, a mark or a tick in the table goes through pupils_, which works on the same
 * count_, and the classChanged signal then refreshes the numbers and the transfer button. While
 * code fills the controls, updating_ keeps that from being taken for a choice. Closing the window
 * empties it.
 */
#include "markswindow.h"

#include "app/accessibility/announce.h"
#include "app/dialogs/filedialogs.h"
#include "app/kit/namedlist.h"
#include "app/kit/screenfit.h"
#include "app/marks/listfiles.h"
#include "app/session/session.h"
#include "app/shell/guard.h"
#include "app/shell/navigation.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

using entries::marks::Mark;

constexpr QSize kSize(1000, 700);

// Stands in for a file name where lists are pasted; capitalized() is applied to it when it opens a
// note.
const QString kClipboard = QStringLiteral("буфер обмена");

// Plain text is forced because file names, column headings and notes are shown here: with
// automatic detection, text that looks like markup would be rendered instead of shown. The label
// has no parent until a layout of the window takes it.
QLabel* textLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QString capitalized(QString text)
{
    // Empty text has no first character to index. Otherwise "буфер обмена" becomes "Буфер обмена",
    // the rest being left as it is.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The standard dialog, over the window the teacher is in.
class StandardDialogs : public app::MarksDialogs {
public:
    explicit StandardDialogs(QWidget* window) : window_(window) { }

    // The counting window may still be hidden when files are asked for, so the dialog goes over
    // whichever window is active, and over window_ if the program has none active.
    QStringList listPaths(const QString& folder) override
    {
        QWidget* active = QApplication::activeWindow();
        return app::askOpenPaths({active ? active : window_,
                                  QStringLiteral("MarksOpenDialog"),
                                  QStringLiteral("Подсчитать оценки: выберите списки учеников"),
                                  app::listsOpenFilter(),
                                  {}},
                                 folder);
    }

private:
    // Not owned. The form that makes this object passes itself and also holds it, so the pointer
    // lasts as long as it is needed.
    QWidget* window_;
};

// A pupil's mark chosen from the marks a teacher may give, what the list
// holds first.
class MarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Gives the Counted column a list to choose from and leaves other columns to Qt's own editor.
    // Each entry carries the mark as its data beside the words shown: the entry "как в списке"
    // carries an empty string. The two methods below work by that data, so the wording can change
    // without changing what is stored.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        if (index.column() != app::PupilsModel::Counted)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("MarksMarkEditor"));
        for (const QString& text : app::PupilsModel::givableTexts())
            box->addItem(text.isEmpty() ? QStringLiteral("как в списке") : text, text);
        box->setAccessibleName(QStringLiteral("Оценка ученика"));
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // findData() gives -1 for a value that is not offered; std::max turns that into entry 0,
        // so the box opens with an entry chosen instead of blank.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(std::max(0, box->findData(index.data(Qt::EditRole))));
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        // The entry's data is passed, not its words, so "как в списке" reaches the model as an
        // empty string, the same value pupilsKey() sends for Delete.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            app::runGuarded([&] { model->setData(index, box->currentData(), Qt::EditRole); });
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

// A column with no mark in it at all: offered last, and said so.
bool markless(const entries::marks::ClassList& list, qsizetype column)
{
    // Rows without a name are passed over, so a mark standing in such a row alone still leaves the
    // column markless, as does a list with no pupils. The marks of a named pupil must have an
    // entry for this column.
    return std::none_of(list.pupils.begin(), list.pupils.end(), [column](const auto& pupil) {
        return pupil.named() && pupil.marks.at(column).read != Mark::Empty;
    });
}

}  // namespace

// The session is kept by reference and must outlive the form. count_ has to be declared before
// pupils_ in the class, since pupils_ is built on it and members are made in order of declaration.
MarksForm::MarksForm(const app::Session& session)
    : session_(session), count_(this), pupils_(count_, this)
{
    setObjectName(QStringLiteral("MarksForm"));
    setWindowTitle(QStringLiteral("Подсчёт оценок"));

    auto* layout = new QVBoxLayout(this);
    intro_ = textLabel(QStringLiteral("MarksIntro"));
    layout->addWidget(intro_);
    problems_ = textLabel(QStringLiteral("MarksProblems"));
    layout->addWidget(problems_);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    classes_ = new QListView;
    classes_->setObjectName(QStringLiteral("MarksClasses"));
    classes_->setModel(&count_);
    classes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    classes_->setAccessibleName(QStringLiteral("Найденные классы"));
    classes_->setMinimumWidth(300);
    // A class's file and sheet shown whole, on lines of their own if need be.
    classes_->setWordWrap(true);
    // Items are laid out again when the view changes size, so the wrapped lines follow its width;
    // with the horizontal scroll bar off, text that did not wrap could not be reached.
    classes_->setResizeMode(QListView::Adjust);
    classes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* classesCaption = new QLabel(QStringLiteral("Найденные классы:"));
    classesCaption->setBuddy(classes_);
    left->addWidget(classesCaption);
    left->addWidget(classes_, 1);
    body->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* choices = new QFormLayout;
    classBox_ = new app::NamedList(this, false);
    classBox_->setObjectName(QStringLiteral("MarksClass"));
    classBox_->setAccessibleName(QStringLiteral("Класс"));
    // This entry takes row 0, so class k stands at row k + 1: class 3 is row 4, and "не выбран"
    // comes back as -1. The handler below subtracts the one and showClass() adds it.
    classBox_->addItem(QStringLiteral("не выбран"));
    classBox_->addItems(count_.classNames());
    choices->addRow(QStringLiteral("Класс:"), classBox_);
    columnBox_ = new app::NamedList(this, false);
    columnBox_->setObjectName(QStringLiteral("MarksColumn"));
    columnBox_->setAccessibleName(QStringLiteral("Столбец оценок"));
    choices->addRow(QStringLiteral("Столбец оценок:"), columnBox_);
    right->addLayout(choices);
    source_ = textLabel(QStringLiteral("MarksSource"));
    right->addWidget(source_);

    // Two columns of counts: the pupils and the grades, then the failing
    // with those of them not graded, and the pupils counted in none.
    auto* countsGrid = new QGridLayout;
    QStringList captions;
    for (const report::CountDescription& d : report::kCountTable) {
        // A count that is part of another count, other than of all the pupils, is introduced by
        // "из них", since it is read as a share of that one.
        const bool ofThem = d.within && *d.within != report::Count::Pupils;
        captions << capitalized((ofThem ? QStringLiteral("из них ") : QString()) +
                                QString::fromUtf8(d.words)) +
                u':';
    }
    // These two follow the table's counts in the same order in which showCounts() appends their
    // values; captions and values are matched by position alone.
    captions << QStringLiteral("Без оценки:") << QStringLiteral("Не учитываются:");
    // A count's caption and number in one label, so that a reader reading
    // the window says them together.
    constexpr int kFirstColumn = 4;
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        counts_[i] = textLabel(QStringLiteral("MarksCount%1").arg(i));
        // The first four labels fill the left column, and the rest start again from the top of the
        // right one: label 5 goes to row 1 of column 1.
        const int row = int(i) < kFirstColumn ? int(i) : int(i) - kFirstColumn;
        countsGrid->addWidget(counts_[i], row, int(i) < kFirstColumn ? 0 : 1);
    }
    countCaptions_ = captions;
    right->addLayout(countsGrid);
    stop_ = textLabel(QStringLiteral("MarksStop"));
    stop_->setStyleSheet(QStringLiteral("color: #9c0006"));
    right->addWidget(stop_);

    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("MarksPupils"));
    table_->setModel(&pupils_);
    // A view does not own its delegate; the table is given as parent so that the delegate is
    // deleted with it.
    table_->setItemDelegate(new MarkDelegate(table_));
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Typing is left out of the triggers, so a letter opens no editor. Digits and Enter are
    // handled in eventFilter().
    table_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    // Tab leaves the table for the transfer button instead of walking through its cells.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->setCornerButtonEnabled(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setSectionResizeMode(app::PupilsModel::Name, QHeaderView::Stretch);
    table_->setAccessibleName(QStringLiteral("Ученики класса"));
    table_->installEventFilter(this);
    classes_->installEventFilter(this);
    auto* pupilsCaption = new QLabel(QStringLiteral("Ученики:"));
    pupilsCaption->setBuddy(table_);
    right->addWidget(pupilsCaption);
    right->addWidget(table_, 1);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);

    transferStop_ = textLabel(QStringLiteral("MarksTransferStop"));
    transferStop_->setStyleSheet(QStringLiteral("color: #9c0006"));
    layout->addWidget(transferStop_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    transferButton_ = new QPushButton(QStringLiteral("Перенести в отчёт"));
    transferButton_->setObjectName(QStringLiteral("MarksTransfer"));
    cancelButton_ = new QPushButton(QStringLiteral("Отмена"));
    cancelButton_->setObjectName(QStringLiteral("MarksCancel"));
    // Enter in the table or a list presses nothing: the classes go into the
    // report by their own button alone.
    for (QPushButton* button : {transferButton_, cancelButton_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    // Done after the layouts have taken the widgets, because setTabOrder() needs both of them in
    // the same window.
    setTabOrder(classes_, classBox_);
    setTabOrder(classBox_, columnBox_);
    setTabOrder(columnBox_, table_);
    setTabOrder(table_, transferButton_);
    setTabOrder(transferButton_, cancelButton_);

    // The selection model exists from setModel() on, so this must come after it. Giving the view
    // another model later would replace the selection model and lose this connection.
    app::connectGuarded(classes_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                        [this] {
                            if (!retelling_)
                                showClass();
                        });
    // showClass() sets this box too, and that sends the same signal; without the updating_ check,
    // showing a class would write back into count_ as if the teacher had chosen.
    connect(classBox_, &QComboBox::currentIndexChanged, this, [this](int chosen) {
        if (updating_ || current() < 0)
            return;
        app::runGuarded([&] {
            count_.chooseClass(current(), chosen - 1);
            sayCounts(count_.title(current()));
        });
    });
    // Clearing the box sends -1, which is no column. Other values are column numbers as they
    // stand, since showClass() adds the columns in the list's order.
    connect(columnBox_, &QComboBox::currentIndexChanged, this, [this](int chosen) {
        if (updating_ || current() < 0 || chosen < 0)
            return;
        app::runGuarded([&] {
            count_.chooseColumn(current(), chosen);
            sayCounts(QStringLiteral("Столбец «%1»")
                          .arg(count_.at(current()).list.columns[chosen].heading));
        });
    });
    // The numbers shown belong to one class, but the transfer depends on the classes together, so
    // the button is updated whichever class changed.
    connect(&count_, &app::MarksCount::classChanged, this, [this](qsizetype index) {
        if (index == current())
            showCounts();
        updateTransfer();
    });
    app::connectGuarded(transferButton_, &QPushButton::clicked, this, [this] { transfer(); });
    app::connectGuarded(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });

    useDialogs(nullptr);
    listsFolder_ = app::documentsFolder();
    resize(kSize);
    // Starts the window in its empty state, with the controls disabled and the texts cleared; with
    // no classes given, this does not show the window.
    showCounting({}, {});
}

MarksForm::~MarksForm() = default;

void MarksForm::setTransfer(Transfer transfer) { transfer_ = std::move(transfer); }

// Null brings back the standard dialog, so dialogs_ is set from the constructor on and
// countPickedFiles() need not check it.
void MarksForm::useDialogs(std::unique_ptr<app::MarksDialogs> dialogs)
{
    dialogs_ = dialogs ? std::move(dialogs) : std::make_unique<StandardDialogs>(this);
}

// A file that fails with one of the errors caught here does not stop the others: its message joins
// the problems shown above the classes found. If no file gives a class, the messages are thrown
// together, before showCounting(), so the counting already on show stays.
void MarksForm::countFiles(const QStringList& paths)
{
    const QString separator = QString::fromStdString(session_.numberFormat().decimalSeparator());
    QList<app::FoundClass> found;
    QStringList problems;
    bool noList = !paths.isEmpty();  // every file holds something other than a list
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        try {
            const entries::marks::Reading reading = app::readListFile(path, separator);
            found << app::foundClasses(reading, name);
            for (const QString& note : reading.notes)
                problems << name + QStringLiteral(": ") + note;
            // Reached once the file has been read as a list, even if no class came of it; the
            // failure then is a MarksError and not NotAList.
            noList = false;
        } catch (const entries::marks::NotAList& e) {
            // noList is left alone here, unlike in the next handler. Two files that are not lists
            // end in NotAList; one such file and one with another error end in MarksError.
            problems << QString::fromStdString(e.message());
        } catch (const entries::Error& e) {
            problems << QString::fromStdString(e.message());
            noList = false;
        }
    }
    if (found.isEmpty()) {
        const std::string message = problems.join(QStringLiteral("\n\n")).toStdString();
        if (noList)
            throw entries::marks::NotAList(message);
        throw app::MarksError(message);
    }
    showCounting(std::move(found), problems);
}

void MarksForm::countPickedFiles()
{
    const QStringList paths = dialogs_->listPaths(listsFolder_);
    if (paths.isEmpty())
        return;
    // Remembered before the counting, so that the next dialog opens in this folder even if the
    // files picked could not be counted.
    listsFolder_ = QFileInfo(paths.front()).absolutePath();
    countFiles(paths);
}

void MarksForm::countClipboard(const QMimeData* clipboard)
{
    const entries::marks::Reading reading = app::pastedLists(clipboard);
    QStringList problems;
    for (const QString& note : reading.notes)
        problems << capitalized(kClipboard) + QStringLiteral(": ") + note;
    showCounting(app::foundClasses(reading, kClipboard), problems);
}

void MarksForm::showCounting(QList<app::FoundClass> found, const QStringList& problems)
{
    // Taken before the list is moved into count_, after which found can no longer be asked.
    const bool any = !found.isEmpty();
    count_.setClasses(std::move(found));
    intro_->setText(
        QStringLiteral("Найдено классов: %1. Для каждого класса проверьте, какой это класс и по "
                       "какому столбцу считать оценки; когда все классы можно посчитать, "
                       "перенесите их в отчёт.")
            .arg(count_.size()));
    // Labels are emptied rather than hidden: a reader takes a label that
    // shows or hides for a change of the whole window, and reads it again.
    problems_->setText(problems.join(u'\n'));
    if (any)
        classes_->setCurrentIndex(count_.index(0));
    // Called directly as well as through the change of the current row: with no classes there is
    // no row to become current, and the controls still have to be cleared.
    showClass();
    updateTransfer();
    if (!any)
        return;
    // A window already open stays where the teacher has put it; it is centred only when it is
    // about to appear.
    if (!isVisible())
        app::centreWhereActive(this, kSize);
    app::showWindow(this);
    classes_->setFocus(Qt::OtherFocusReason);
    QString words = QStringLiteral("Подсчёт оценок: найдено классов %1.").arg(count_.size());
    if (!problems.isEmpty())
        words += QStringLiteral(" Замечаний: %1, они над списком классов.").arg(problems.size());
    // Said once the window and its first class have been spoken.
    app::announceAfterFlood(this, words, 0);
}

// The list view shows count_ itself, so a row's number is also the class's index in count_. -1
// means that no class is current.
qsizetype MarksForm::current() const
{
    const QModelIndex index = classes_->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void MarksForm::showClass()
{
    const qsizetype at = current();
    // Clearing and setting the boxes sends their change signals; the flag must be taken down on
    // both ways out, or later choices would be ignored.
    updating_ = true;
    columnBox_->clear();
    for (QWidget* control : std::initializer_list<QWidget*> {classBox_, columnBox_, table_})
        control->setEnabled(at >= 0);
    if (at < 0) {
        classBox_->setCurrentIndex(0);
        source_->clear();
        pupils_.showClass(-1);
        updating_ = false;
        showCounts();
        return;
    }
    // A reference into count_, good for the rest of this method because the handlers that could
    // change count_ are held off by updating_.
    const app::FoundClass& found = count_.at(at);
    classBox_->setCurrentIndex(found.classIndex + 1);
    for (qsizetype c = 0; c < found.list.columns.size(); ++c)
        columnBox_->addItem(
            found.list.columns[c].heading +
            (markless(found.list, c) ? QStringLiteral(" (оценок нет)") : QString()));
    columnBox_->setCurrentIndex(int(found.column));
    QStringList source {count_.place(at), entries::marks::classSource(found.list)};
    source << found.list.notes;
    source_->setText(source.join(u'\n'));
    pupils_.showClass(at);
    table_->resizeColumnsToContents();
    // Wide enough for every way a mark counts, and for its editor.
    int counted = table_->columnWidth(app::PupilsModel::Counted);
    for (const QString& text :
         {QStringLiteral("осв (не среди учащихся)"), QStringLiteral("как в списке ▾▾")})
        counted = std::max(counted, table_->fontMetrics().horizontalAdvance(text) + 16);
    // The columns were just fitted to what the cells hold now, which may be narrower than a mark
    // given later, so the wider of these texts plus 16 pixels sets the least width.
    table_->setColumnWidth(app::PupilsModel::Counted, counted);
    updating_ = false;
    showCounts();
}

void MarksForm::showCounts()
{
    const qsizetype at = current();
    if (at < 0) {
        for (QLabel* label : counts_)
            label->clear();
        stop_->clear();
        return;
    }
    const entries::marks::Tally tally = count_.tally(at);
    QList<int> values;
    // The order must be that of the captions, which the constructor took from report::kCountTable;
    // label i joins caption i and value i.
    for (const report::Count count : report::kCounts)
        values << entries::marks::countOf(tally.counts, count);
    values << tally.counts.withoutMark << tally.counts.leftOut;
    for (std::size_t i = 0; i < counts_.size(); ++i)
        counts_[i]->setText(countCaptions_[qsizetype(i)] + u' ' +
                            QString::number(values[qsizetype(i)]));
    const entries::marks::ClassList& list = count_.at(at).list;
    QStringList said;
    for (const QString& text :
         {entries::marks::stopText(list, tally), entries::marks::withoutMarkText(list, tally)})
        if (!text.isEmpty())
            said << text;
    stop_->setText(said.join(u'\n'));
}

void MarksForm::updateTransfer()
{
    // An empty string means that the classes can go into the report; otherwise it is the reason
    // they cannot, shown above the disabled button.
    const QString stop = count_.transferStop();
    transferButton_->setEnabled(stop.isEmpty());
    transferStop_->setText(stop);
}

// Call it after the change has reached count_, since the counts are read afresh here. The lead
// names what was changed and takes its full stop here.
void MarksForm::sayCounts(const QString& lead)
{
    const qsizetype at = current();
    if (at < 0)
        return;
    QString words = lead + QStringLiteral(". ") + count_.countsWords(at);
    if (const QString stop = entries::marks::stopText(count_.at(at).list, count_.tally(at));
        !stop.isEmpty())
        words += u' ' + stop;
    app::announce(this, words);
}

// Returns true if the key was used, so that the table does not see it as well. Keys 1 to 5 give
// that mark: Key_3 less Key_0 is 3, which makes "3". Delete and Backspace leave the text empty,
// which takes the given mark back.
bool MarksForm::pupilsKey(int key)
{
    const QModelIndex index = table_->currentIndex();
    if (!index.isValid())
        return false;
    QString mark;
    if (key >= Qt::Key_1 && key <= Qt::Key_5)
        mark = QString(QChar(u'0' + (key - Qt::Key_0)));
    else if (key != Qt::Key_Delete && key != Qt::Key_Backspace)
        return false;
    // The mark goes to the Counted cell of the row, whichever of its cells is current.
    const QModelIndex counted = pupils_.index(index.row(), app::PupilsModel::Counted);
    app::runGuarded([&] {
        pupils_.setData(counted, mark, Qt::EditRole);
        // The number said is the one the pupil's record carries, not the position in the table;
        // that position serves to find the record.
        const int row = count_.at(current()).list.pupils.at(index.row()).row;
        sayCounts(mark.isEmpty() ? QStringLiteral("Строка %1: оценка как в списке").arg(row)
                                 : QStringLiteral("Строка %1: поставлена %2").arg(row).arg(mark));
    });
    return true;
}

void MarksForm::retellCurrent(QAbstractItemView* view)
{
    // The call was queued, so by now the focus may have moved on or the row may be gone; then
    // there is nothing to tell.
    const QModelIndex current = view->currentIndex();
    if (!current.isValid() || !view->hasFocus())
        return;
    // A view tells a reader of its current item when that changes.
    retelling_ = true;
    QItemSelectionModel* selection = view->selectionModel();
    // Taking the current item away and putting it back makes the view report a change. NoUpdate
    // leaves the selection alone, and retelling_ keeps the class list's handler from clearing and
    // refilling the right side.
    selection->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    retelling_ = false;
}

void MarksForm::leaveOutCurrent()
{
    const QModelIndex index = table_->currentIndex();
    // A tick means left out, so an unticked pupil gives true and gets the tick. It is worked out
    // before setData() changes the state, and the words said below use it too. The caller has
    // checked that the current cell is in the LeftOut column.
    const bool out = index.data(Qt::CheckStateRole) != Qt::Checked;
    app::runGuarded([&] {
        pupils_.setData(index, out ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        const int row = count_.at(current()).list.pupils.at(index.row()).row;
        sayCounts(out ? QStringLiteral("Строка %1: не учитывается").arg(row)
                      : QStringLiteral("Строка %1: учитывается").arg(row));
    });
}

bool MarksForm::eventFilter(QObject* watched, QEvent* event)
{
    // Orca 43 takes the focus a view gets after its current item's own, and
    // says only the view: the item is told again.
    if ((watched == table_ || watched == classes_) && event->type() == QEvent::FocusIn) {
        auto* view = static_cast<QAbstractItemView*>(watched);
        // The table's cell is made current only as the table takes the
        // focus: Qt tells a reader that a table's current cell has the focus
        // wherever the focus is, and the teacher is choosing a class.
        if (view == table_ && !table_->currentIndex().isValid() && pupils_.rowCount() > 0)
            table_->setCurrentIndex(pupils_.index(0, app::PupilsModel::Counted));
        // Queued to run after the view has handled the focus event itself. With the form as
        // context, the call is dropped if the form is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, view] { retellCurrent(view); }, Qt::QueuedConnection);
    }
    // Keys the table itself has, not those its mark's editor passes on.
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        QApplication::focusWidget() == table_) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys of the numeric pad carry a modifier of their own; with it removed, their digits and
        // Enter work like the others.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier) {
            if (pupilsKey(key->key()))
                return true;
            // In other columns Space goes on to the table as usual.
            if (key->key() == Qt::Key_Space &&
                table_->currentIndex().column() == app::PupilsModel::LeftOut) {
                leaveOutCurrent();
                return true;
            }
            // Enter opens the mark's editor from any cell of the row. It is used up even with no
            // current row, so it does not travel on to the window.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                const QModelIndex index = table_->currentIndex();
                if (index.isValid())
                    table_->edit(pupils_.index(index.row(), app::PupilsModel::Counted));
                return true;
            }
        }
    }
    return app::MarksWindow::eventFilter(watched, event);
}

void MarksForm::transfer()
{
    // Asked again because this method is public and can be called while the button is disabled;
    // the reason is then spoken and the window stays open.
    if (const QString stop = count_.transferStop(); !stop.isEmpty()) {
        app::announce(this, stop);
        return;
    }
    // Taken before accept(), which closes the window through done() and so empties count_. If the
    // transfer throws, accept() is not reached and the classes stay on show.
    const entries::Entries entries = count_.entries();
    if (transfer_)
        transfer_(entries);
    accept();
}

// Both accept() and reject() end here, so transferring and cancelling alike drop the lists. The
// base closes the window first, and the emptying is then not seen or spoken as a change in an open
// window.
void MarksForm::done(int result)
{
    app::MarksWindow::done(result);
    // The names go with the window.
    showCounting({}, {});
}
