/*
 * Builds the comparison window and turns what it shows into a copy, a print or a PDF. A comparison
 * starts in compareWithEarlier: the session calls back for file paths, which the dialogs object
 * supplies, and the result is moved into the table's model. From then on the model holds the one
 * copy, and the header, the announcement and the exports read it back through comparison().
 * Problems that come with a result wait in pending_ until the window is active, then go as an
 * exception through the guard.
 */
#include "comparisonwindow.h"

#include "app/accessibility/announce.h"
#include "app/accessibility/comparisonmodel.h"
#include "app/dialogs/filedialogs.h"
#include "app/kit/cellview.h"
#include "app/kit/screenfit.h"
#include "app/kit/windowmenu.h"
#include "app/session/periods.h"
#include "app/session/session.h"
#include "app/shell/guard.h"
#include "app/shell/navigation.h"
#include "document/module.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <utility>

namespace {

// Wide enough for two periods' columns of every measure on a common screen.
constexpr QSize kSize(1160, 620);

// How long a message waits for the window to become active.
constexpr std::chrono::milliseconds kActivationWait {2000};

// The subject in the window's header is kept to a line.
constexpr qsizetype kHeaderSubjectChars = 120;

// Text of exactly `chars` characters passes whole; at a limit of 120, a text of 121 becomes its
// first 120 and an ellipsis.
QString bounded(const QString& text, qsizetype chars)
{
    return text.size() <= chars ? text : text.left(chars) + u'…';
}

// The standard dialogs, over the window the teacher is in: the results
// window when the files are picked, this one when it is printed or saved.
class StandardDialogs : public app::ComparisonDialogs {
public:
    explicit StandardDialogs(QWidget* window) : window_(window) { }

    QStringList earlierPaths(const QString& folder) override
    {
        return app::askOpenPaths({parent(),
                                  QStringLiteral("EarlierPeriodsDialog"),
                                  QStringLiteral("Сравнить с прошлыми периодами: выберите до "
                                                 "четырех файлов данных"),
                                  app::entriesOpenFilter(),
                                  {}},
                                 folder);
    }

    QString pdfPath(const QString& proposedPath) override
    {
        return app::askPdfPath(parent(), proposedPath);
    }

    bool setUpPrinter(QPrinter& printer) override
    {
        return document::outputModule().askPrinter(printer, parent());
    }

private:
    // Looked up at each call, as the window in use differs between picking files and exporting.
    // activeWindow() is null while no window of the program is active, and window_ then stands in.
    QWidget* parent() const
    {
        QWidget* active = QApplication::activeWindow();
        return active ? active : window_;
    }

    QWidget* window_;
};

}  // namespace

// The session is kept by reference and must outlive the form; the model is the form's child and
// goes with it.
ComparisonForm::ComparisonForm(const app::Session& session)
    : session_(session), model_(new app::ComparisonModel(this)),
      export_(this,
              {QStringLiteral("Сравнение скопировано"),
               QStringLiteral("Сравнение отправлено на печать")})
{
    setObjectName(QStringLiteral("ComparisonForm"));
    setWindowTitle(QStringLiteral("Сравнение с прошлыми периодами"));

    // Made without a parent: setCentralWidget hands it to the form, and the layout makes the
    // header and the table its children, so nothing here is deleted by hand.
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    header_ = new QLabel;
    header_->setObjectName(QStringLiteral("ComparisonHeader"));
    // Left to itself a QLabel guesses rich text from its content, so a subject or teacher holding
    // markup would not show as written.
    header_->setTextFormat(Qt::PlainText);
    header_->setWordWrap(true);
    layout->addWidget(header_);

    table_ = new app::CellView;
    table_->setObjectName(QStringLiteral("ComparisonTable"));
    table_->setModel(model_);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->setAccessibleName(QStringLiteral("Сравнение с прошлыми периодами"));
    layout->addWidget(table_, 1);
    setCentralWidget(central);
    resize(kSize);

    useDialogs(nullptr);
    entriesFolder_ = app::documentsFolder();
    // On the window as well as in the menu, as the results window's.
    auto* menu = new app::WindowMenu(this, QStringLiteral("ComparisonMenu"));
    menu->addItem(QStringLiteral("CopyComparison"), QStringLiteral("Копировать сравнение"),
                  QKeySequence::Copy, [this] { copyComparison(); });
    menu->addItem(QStringLiteral("PrintComparison"), QStringLiteral("Печать…"), QKeySequence::Print,
                  [this] { printComparison(); });
    menu->addItem(QStringLiteral("SaveComparison"), QStringLiteral("Сохранить в PDF…"),
                  QKeySequence::Save, [this] { saveComparison(); });
}

ComparisonForm::~ComparisonForm() = default;

const document::Comparison& ComparisonForm::comparison() const { return model_->comparison(); }

void ComparisonForm::compareWithEarlier()
{
    // The lambda works on members, so the folder picked in one comparison is where the next one
    // opens.
    std::optional<app::ComparedPeriods> compared = session_.compareWithEarlier(
        [this] {
            const QStringList paths = dialogs_->earlierPaths(entriesFolder_);
            // A cancelled dialog gives an empty list: it has no front() to take, and the folder
            // stays as it was.
            if (!paths.isEmpty())
                entriesFolder_ = QFileInfo(paths.front()).absolutePath();
            return paths;
        },
        QDate::currentDate());
    // Without a result the window is neither changed nor brought up, and an earlier comparison
    // stays in it.
    if (!compared)
        return;
    // Takes only the comparison out of the result; the problems stay behind for the end of the
    // method.
    model_->setComparison(std::move(compared->comparison));

    // One arg() call with all three texts fills the places in a single pass. Chained calls would
    // also replace a "%2" that happened to stand in the subject.
    header_->setText(QStringLiteral("Предмет: %1\nУчитель: %2\nПериоды: %3")
                         .arg(bounded(comparison().subject, kHeaderSubjectChars),
                              bounded(comparison().teacher, kHeaderSubjectChars),
                              comparison().periods.join(QStringLiteral(", "))));
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    table_->setCurrentIndex(model_->index(0, 0));
    // Centred on its first showing only, so a second comparison finds the window where it was
    // left.
    if (!placed_) {
        placed_ = true;
        app::centreWhereActive(this, kSize);
    }
    app::showWindow(this);
    table_->setFocus(Qt::OtherFocusReason);
    // One row is not counted as a class: 6 rows are announced as 5 classes.
    const qsizetype classes = comparison().rows.size() - 1;
    // Said once the window and its first cell have been spoken.
    app::announceAfterFlood(this,
                            QStringLiteral("Сравнение открыто, классов: %1, периодов: %2")
                                .arg(classes)
                                .arg(comparison().periods.size()),
                            0);
    // A result may bring both a comparison and problems; they are told in one message, a blank
    // line between them.
    if (!compared->problems.isEmpty())
        tellOnceActive(compared->problems.join(QStringLiteral("\n\n")));
}

void ComparisonForm::tellOnceActive(const QString& message)
{
    // Replaces a message still waiting, so only the latest is told.
    pending_ = message;
    // Even in an active window the message waits for the event loop, so that compareWithEarlier
    // has returned before it is told. Otherwise activation or the timeout, whichever comes first,
    // tells it.
    if (isActiveWindow())
        QTimer::singleShot(0, this, &ComparisonForm::tellPending);
    else  // in case the window system never activates it
        QTimer::singleShot(kActivationWait, this, &ComparisonForm::tellPending);
}

void ComparisonForm::tellPending()
{
    // Several timers may be running for one message; the first to fire takes it and the others end
    // here.
    if (pending_.isEmpty())
        return;
    // Emptied before the throw: the window is activated again when the error box closes, and a
    // message still pending would then be told twice.
    const std::string message = std::exchange(pending_, {}).toStdString();
    app::runGuarded([&message] { throw app::ComparisonError(message); });
}

bool ComparisonForm::event(QEvent* event)
{
    // Put off by a timer so that the base class finishes handling the activation first.
    if (event->type() == QEvent::WindowActivate && !pending_.isEmpty())
        QTimer::singleShot(0, this, &ComparisonForm::tellPending);
    return app::ComparisonWindow::event(event);
}

document::Comparison ComparisonForm::document() const
{
    // A copy, so the date in the model stays untouched. A window left open past midnight exports
    // with the new day's date.
    document::Comparison today = comparison();
    today.date = QDate::currentDate();
    return today;
}

void ComparisonForm::copyComparison() { export_.copy(document()); }

void ComparisonForm::printComparison() { export_.print(document(), *dialogs_); }

void ComparisonForm::saveComparison() { export_.save(document(), *dialogs_); }

void ComparisonForm::useDialogs(std::unique_ptr<app::ComparisonDialogs> dialogs)
{
    // Either way dialogs_ ends up set, which lets the other methods use it unchecked. The object
    // it held before is destroyed here.
    dialogs_ = dialogs ? std::move(dialogs) : std::make_unique<StandardDialogs>(this);
}
