#include "shown.h"

#include <algorithm>
#include <utility>

namespace report {

namespace {

void drawOver(BlockTexts& shown, const WrittenBlock& written)
{
    if (written.name)
        shown.name = *written.name;
    for (std::size_t f = 0; f < shown.figures.size(); ++f)
        if (written.figures[f])
            shown.figures[f] = written.figures[f]->text;
}

}  // namespace

void ShownReport::setHeader(std::string subject, std::string teacher)
{
    subject_ = std::move(subject);
    teacher_ = std::move(teacher);
}

void ShownReport::show(Report report)
{
    for (std::size_t i = 0; i < report.classes.size() && i < blocks_.size(); ++i)
        drawOver(blocks_[i], report.classes[i].written);
    if (report.overall)
        drawOver(overall_, *report.overall);
    report_ = std::move(report);
}

int ShownReport::shownClasses() const
{
    return report_ ? static_cast<int>(std::min<std::size_t>(report_->classes.size(), kMaxClasses))
                   : 0;
}

}  // namespace report
