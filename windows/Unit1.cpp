/*
 * Builds the welcome window in code and ties its two fields to the session's entries model in both
 * directions. Typing goes straight into the model, and a change made elsewhere comes back into the
 * field. Moving on therefore hands over no text: it swaps the windows and lets the session take
 * the header. The menu leads to the entry and marks windows without passing through that step.
 */
#include "Unit1.h"

#include "app/contracts/entrywindow.h"
#include "app/contracts/markswindow.h"
#include "app/kit/controls.h"
#include "app/kit/windowmenu.h"
#include "app/session/session.h"
#include "app/shell/guard.h"
#include "app/shell/navigation.h"

#include <QScrollArea>

using app::Label;

TForm1::TForm1(const app::Windows& windows)
    : WelcomeWindow({QStringLiteral("Form1"), QStringLiteral("Программе для создания отчетов"),
                     QRect(255, 244, 632, 219), app::Menu::Help, app::OnClose::EndProgram},
                    &windows)
{
    const QFont font = app::designFont(19);
    QWidget* area = client();
    // The title as meant.
    setAccessibleName(QStringLiteral("Программа для создания отчетов"));

    new Label(area, QStringLiteral("Label1"), {64, 8}, font,
              QStringLiteral("Вас преветствует программа для создания отчетов"));
    auto* label2 = new Label(area, QStringLiteral("Label2"), {16, 64}, font,
                             QStringLiteral("Введите свой предмет"));
    auto* label3 = new Label(area, QStringLiteral("Label3"), {264, 64}, font,
                             QStringLiteral("Введите свою фамилию и инициалы"));
    subject_ = app::addEdit(area, QStringLiteral("Edit1"), {16, 88, 209, 32}, font);
    teacher_ = app::addEdit(area, QStringLiteral("Edit2"), {264, 88, 329, 32}, font);
    auto* button1 = app::addButton(area, QStringLiteral("Button1"), {536, 128, 75, 25},
                                   QStringLiteral("Далее"), font);
    auto* button2 = app::addButton(area, QStringLiteral("Button2"), {440, 128, 75, 25},
                                   QStringLiteral("Выход"), font);

    // A field is announced by the caption above it, the words a sighted
    // helper would read out; a button by its own caption.
    label2->setBuddy(subject_);
    label3->setBuddy(teacher_);
    button1->setAccessibleDescription(QStringLiteral("Переход к заполнению информации о классах"));
    button2->setAccessibleDescription(QStringLiteral("Завершение работы программы"));

    // The three links give Button1, Button2, Edit1, Edit2 and back to Button1. Left to the order
    // of creation, the fields would come before the buttons.
    setTabOrder(button1, button2);
    setTabOrder(button2, subject_);
    setTabOrder(subject_, teacher_);
    button1->setFocus();

    // Needs both fields to exist already, since the handlers keep their pointers.
    bindFields();
    app::connectGuarded(button1, &QPushButton::clicked, this, [this] { moveOn(); });
    app::connectGuarded(button2, &QPushButton::clicked, this, [this] { app::closeWindow(this); });

    // The entries a teacher kept, and the classes counted from pupils'
    // lists, lead straight to the data-entry window.
    auto* menu = new app::WindowMenu(this, QStringLiteral("WelcomeMenu"));
    // Inside the constructor the plain name means the parameter, which the handler does not
    // capture; this-> reaches the member instead. The entry window is looked up when the item is
    // chosen, not while this window is being built.
    menu->addItem(QStringLiteral("OpenEntries"), QStringLiteral("Открыть данные…"),
                  QKeySequence::Open, [this] { this->windows().entry().openEntries(); });
    menu->addSeparator();
    menu->addItem(QStringLiteral("CountMarks"),
                  QStringLiteral("Подсчитать оценки по списку учеников…"), {},
                  [this] { this->windows().marks().countPickedFiles(); });
}

void TForm1::bindFields()
{
    // The handlers hold a reference to this model, not a copy, so it must outlive the connections.
    app::EntriesModel& entries = windows().session().entries();
    using Text = QString (app::EntriesModel::*)() const;
    using SetText = void (app::EntriesModel::*)(const QString&);
    using Changed = void (app::EntriesModel::*)(const QString&);
    // The member pointers let one lambda serve both fields; the getter, setter and signal passed
    // in have to belong to the same text.
    const auto bind = [this, &entries](QLineEdit* field, Text get, SetText set, Changed changed) {
        app::connectGuarded(field, &QLineEdit::textChanged, this,
                            [&entries, field, set] { (entries.*set)(field->text()); });
        // Typed here, the field holds the text already and keeps its cursor.
        app::connectGuarded(&entries, changed, field, [&entries, field, get] {
            // The comparison also ends the round trip. Typing calls the setter, the model's signal
            // comes back, the texts match and nothing more happens. After a change from elsewhere
            // setText fires textChanged once more, and the field then already equals the model.
            if (field->text() != (entries.*get)())
                field->setText((entries.*get)());
        });
    };
    bind(subject_, &app::EntriesModel::subject, &app::EntriesModel::setSubject,
         &app::EntriesModel::subjectChanged);
    bind(teacher_, &app::EntriesModel::teacher, &app::EntriesModel::setTeacher,
         &app::EntriesModel::teacherChanged);
}

void TForm1::moveOn()
{
    // The entry window comes up before this one goes, so one of them is on screen throughout, and
    // the switch is done even if taking the header fails.
    app::showWindow(&windows().entry());
    app::hideWindow(this);
    // Copies the texts at this moment only; later edits reach the header with the next press of
    // the button.
    windows().session().takeHeader();
}
