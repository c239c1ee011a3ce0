#pragma once

#include "app/results.h"

#include <array>

// The results window: the header, fourteen class blocks and the overall
// block. It alone knows its labels and their numbers; the other windows write
// and read a report through app::ResultsWindow.
class TForm3 : public app::ResultsWindow {
    Q_OBJECT
public:
    TForm3();

    void setHeader(const QString& subject, const QString& teacher) override;
    QString subject() const override;
    QString teacher() const override;

    void showBlocks(int classes) override;
    bool blockShown(int slot) const override;
    bool overallShown() const override;

    void writeFigure(int slot, app::Figure figure, const QString& text) override;
    QString figure(int slot, app::Figure figure) const override;
    void writeClassName(int slot, const QString& name) override;
    QString className(int slot) const override;
    void writeOverall(app::Figure figure, const QString& text) override;
    QString overall(app::Figure figure) const override;

    void N1Click();
    void N2Click();
    void N3Click();

    // The thirteen labels of a class block or of the overall block.
    struct Block {
        app::Label* title = nullptr;  // the class name, or the heading "Общее"
        std::array<app::Label*, app::kFigureCount> captions {};  // by app::Figure
        std::array<app::Label*, app::kFigureCount> figures {};   // by app::Figure
    };

private:
    const Block& block(int slot) const { return blocks_.at(slot - 1); }

    app::Label* subject_ = nullptr;
    app::Label* teacher_ = nullptr;
    std::array<Block, app::kSlotCount> blocks_;  // slot i at i - 1
    Block overall_;
};
