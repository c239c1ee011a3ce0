#pragma once

#include "entries/entries.h"
#include "report/counts.h"
#include "report/report.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace app {

// The teacher's entries while the program runs, as one value: the subject
// and the teacher beside a table of the class slots, a row for each slot and
// a column for the class chosen and for each count (report::kCountTable),
// every text exactly as typed. The welcome window's fields and the class
// slots are bound to it; Save, Open, a pasted table and a report read and
// write it here, never a control. Every slot keeps its texts, one beyond the
// class count too, as the data-entry window keeps what was typed there.
class EntriesModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)
    Q_PROPERTY(QString teacher READ teacher WRITE setTeacher NOTIFY teacherChanged)
public:
    static constexpr int kSlots = report::kMaxClasses;

    // The columns: the class, then the counts in the order of report::Count.
    static constexpr int kClassColumn = 0;
    static constexpr int column(report::Count count) { return 1 + static_cast<int>(count); }
    // The class column's index into entries::classNames(), -1 for none.
    static constexpr int kClassIndexRole = Qt::UserRole;

    explicit EntriesModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The class's name (empty for none) and each count's text, for showing
    // and editing alike.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A count's text as it is; a class by its index (kClassIndexRole, or an
    // int) or by its name, matched as a class list matches its text (case
    // aside); a text that names none chooses none.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // "Класс 1" … down the side; "Класс" and each count's file heading across.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    QString subject() const { return subject_; }
    QString teacher() const { return teacher_; }
    void setSubject(const QString& subject);
    void setTeacher(const QString& teacher);

    // The class count applied by the data-entry window's count "Добавить",
    // whose slots are the ones shown and saved; 0 before the first.
    int classCount() const { return classCount_; }
    // Told each time, also when the count stays as it was.
    void applyClassCount(int classes);

    // Slot 1 … kSlots.
    const entries::ClassEntry& slot(int slot) const { return slots_.at(row(slot)); }
    void setClass(int slot, int k);
    void setText(int slot, report::Count count, const QString& text);
    // Its texts as the counts check and the report's measures read them.
    report::CountTexts countTexts(int slot) const;

    // The header and the first `classes` slots: what «Далее» of that class
    // count makes its report from, and what a file keeps.
    entries::Entries entries(int classes) const;
    // The header and the slots of the class count applied.
    entries::Entries shownEntries() const { return entries(classCount_); }

    // What a file or a pasted table brings in, as if typed and chosen: the
    // class count of its classes applied, slot by slot every text of each,
    // the slots after them emptied; the subject and the teacher where it
    // has them. Returns how many slots, from the first, it changed: its
    // classes, or those shown before where more.
    int enter(const entries::Entries& entries);
    int enter(const QList<entries::ClassEntry>& classes);

signals:
    void subjectChanged(const QString& subject);
    void teacherChanged(const QString& teacher);
    void classCountApplied(int classes);
    // After enter(): the classes brought in, the count applied for them.
    void classesEntered(int classes);

private:
    static std::size_t row(int slot) { return static_cast<std::size_t>(slot - 1); }
    // Stores and tells a slot's entry where it differs.
    void setSlot(int slot, const entries::ClassEntry& entry);

    QString subject_;
    QString teacher_;
    int classCount_ = 0;
    std::array<entries::ClassEntry, kSlots> slots_ {};
};

}  // namespace app
