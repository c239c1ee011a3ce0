// Floor: a plain Qt program that builds the program's five windows from the
// same kinds and numbers of widgets, with fonts, texts and visibility alike,
// but none of the program's own code; ended at the first window's first paint.
#include "first_paint.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>

#include <memory>
#include <vector>

namespace {

struct Window {
    QMainWindow* frame;
    QWidget* client;
};

Window window(const QString& caption, const QRect& outer, int menuItems)
{
    auto* frame = new QMainWindow;
    frame->setWindowTitle(caption);
    frame->setGeometry(outer);
    for (int i = 0; i < menuItems; ++i)
        frame->menuBar()->addAction(QStringLiteral("Пункт %1").arg(i + 1));
    auto* scroll = new QScrollArea(frame);
    auto* client = new QWidget;
    client->resize(1200, 1800);
    scroll->setWidget(client);
    frame->setCentralWidget(scroll);
    return {frame, client};
}

QFont font(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void labels(QWidget* parent, int count, const QFont& f, bool visible, const QString& text)
{
    for (int i = 0; i < count; ++i) {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        label->setFont(f);
        label->move(8 + 40 * (i % 25), 8 + 24 * (i / 25));
        label->resize(label->sizeHint());
        label->setVisible(visible);
    }
}

void edits(QWidget* parent, int count, const QFont& f, bool visible)
{
    for (int i = 0; i < count; ++i) {
        auto* edit = new QLineEdit(parent);
        edit->setFont(f);
        edit->setGeometry(8 + 60 * (i % 5), 40 + 120 * (i / 5), 49, 28);
        edit->setVisible(visible);
    }
}

void buttons(QWidget* parent, int count, const QFont& f, bool visible, const QString& text)
{
    for (int i = 0; i < count; ++i) {
        auto* button = new QPushButton(text, parent);
        button->setFont(f);
        button->setGeometry(744, 8 + 40 * i, 75, 25);
        button->setVisible(visible);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::vector<std::unique_ptr<QMainWindow>> windows;

    // Welcome window: three captions, two fields, two buttons.
    Window welcome = window(QStringLiteral("Приветствие"), {255, 244, 632, 219}, 2);
    labels(welcome.client, 3, font(19), true, QStringLiteral("Введите свой предмет"));
    edits(welcome.client, 2, font(19), true);
    buttons(welcome.client, 2, font(19), true, QStringLiteral("Далее"));
    windows.emplace_back(welcome.frame);

    // Data-entry window: 87 labels, 70 fields, 14 lists, 43 buttons, a slider.
    Window entry = window(QStringLiteral("Заполнение"), {167, 118, 835, 557}, 3);
    labels(entry.client, 3, font(19), true, QStringLiteral("Выберите количество классов"));
    labels(entry.client, 84, font(16, true), false, QStringLiteral("Учащихся на 5:"));
    edits(entry.client, 70, font(16, true), false);
    QStringList classes;
    for (int k = 0; k < 14; ++k)
        classes << QStringLiteral("%1%2 класс").arg(5 + k / 2).arg(k % 2 ? u'б' : u'а');
    for (int i = 0; i < 14; ++i) {
        auto* list = new QComboBox(entry.client);
        list->setFont(font(16, true));
        list->setEditable(true);
        list->addItems(classes);
        list->setCurrentIndex(-1);
        list->setGeometry(24, 112 + 120 * i, 145, 28);
        list->hide();
    }
    buttons(entry.client, 43, font(16, true), false, QStringLiteral("Добавить"));
    auto* slider = new QSlider(Qt::Horizontal, entry.client);
    slider->setRange(1, 14);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setGeometry(600, 0, 150, 33);
    windows.emplace_back(entry.frame);

    // Results window: 199 labels, the header's four shown.
    Window results = window(QStringLiteral("Результат"), {99, 112, 928, 614}, 3);
    labels(results.client, 4, font(19, true), true, QStringLiteral("Учитель:"));
    labels(results.client, 195, font(16, true), false, QStringLiteral("Кол-во учащихся:"));
    windows.emplace_back(results.frame);

    // Instruction and about windows: three labels each.
    for (const QRect& outer : {QRect(300, 259, 518, 259), QRect(340, 337, 457, 98)}) {
        Window info = window(QStringLiteral("Сведения"), outer, 0);
        labels(info.client, 3, font(16, true), true, QStringLiteral("Программа для отчета."));
        windows.emplace_back(info.frame);
    }

    new bench::QuitAtFirstPaint(welcome.frame);
    welcome.frame->show();
    return QApplication::exec();
}
