#pragma once

#include "report.h"

#include <array>
#include <optional>
#include <string>

namespace report {

// A block's texts as the results window shows them.
struct BlockTexts {
    std::string name;
    std::array<std::string, kFigureCount> figures {};

    const std::string& operator[](Figure figure) const
    {
        return figures[static_cast<std::size_t>(figure)];
    }

    friend bool operator==(const BlockTexts&, const BlockTexts&) = default;
};

// What the results window shows: its header, and every block as the reports
// shown so far have left it. A report shows the blocks of its classes (and
// «Общее» for two or more) and hides the others; each text it wrote replaces
// the one before, and one it did not write, because it stopped first or a
// class had no name chosen, keeps what an earlier report wrote there.
class ShownReport {
public:
    void setHeader(std::string subject, std::string teacher);
    void show(Report report);

    const std::string& subject() const { return subject_; }
    const std::string& teacher() const { return teacher_; }

    // The last report shown; none before the first.
    const std::optional<Report>& report() const { return report_; }

    // The blocks of slots 1 … shownClasses() are shown.
    int shownClasses() const;
    bool overallShown() const { return shownClasses() >= 2; }

    // Slot 1 … kMaxClasses, shown or not.
    const BlockTexts& block(int slot) const
    {
        return blocks_.at(static_cast<std::size_t>(slot - 1));
    }
    const BlockTexts& overall() const { return overall_; }

private:
    std::string subject_;
    std::string teacher_;
    std::optional<Report> report_;
    std::array<BlockTexts, kMaxClasses> blocks_ {};
    BlockTexts overall_;
};

}  // namespace report
