#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace app {

// Fields whose own context menu (undo, cut, copy, paste …, as Qt makes it)
// ends, after a separator, with an item of the window's: opened by the
// right button or the Menu key on each widget added. The item shows its
// keys, which the window binds itself, and its handler runs through the
// guard; each menu goes when it closes.
class FieldMenu : public QObject {
public:
    FieldMenu(QObject* owner, const QString& name, const QString& text, const QKeySequence& keys,
              std::function<void()> handler);

    // `widget` opens `field`'s menu: the field itself, or a list whose text
    // field it is.
    void add(QWidget* widget, QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString name_;
    QString text_;
    QKeySequence keys_;
    std::function<void()> handler_;
    QHash<const QObject*, QPointer<QLineEdit>> fields_;
};

}  // namespace app
