#pragma once

#include "pipe_run_sessions.h"

#include <memory>
#include <utility>

class ListControl;
class PipeRunDriver;
class ShownPipeRun;
class ViewCheck;

// The Pipe Run window's random sessions (pipe_run_sessions.h) through the real
// Win32 controls: every action is the messages a person's key, click,
// double-click, right-click (and a choice in its menu), wheel turn or move of
// the window causes, and a list is opened and an item clicked in it with the
// real pointer; after each, every control is compared with the model (texts,
// lists, places, what a screen reader reads, warnings, the focus), and an
// item clicked must be the list's choice.
class PipeRunViewSessions : public PipeRunSessions {
public:
    explicit PipeRunViewSessions(std::uint64_t seed);
    ~PipeRunViewSessions() override;

private:
    std::string open(MemorySettingsStore& store, char separator, const Form1* main) override;
    void shut() override;
    PipeRun& model() override;
    const PipeRunHandlers& handlers() override;
    bool hidden() override;
    std::string viewProblem() override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    std::string asCopied(const std::string& report) const override;

    const Control* focused() override;
    bool shows(const Control& control) override;
    void pressTab(bool back) override;
    void pressEnterOrSpace(bool enter) override;
    void typeCharacter(char c) override;
    void clickClose() override;
    void clickCloseBox() override;
    Room roomToMove() override;
    void moveTo(int x, int y) override;
    std::string editingKey(const Control& field) override;
    std::string chooserKey(const Control& chooser) override;
    std::string mouse() override;
    std::string wheel() override;
    bool listOpen(const Control& chooser) override;
    std::string pressListKey() override;
    void pressListEscape() override;
    void pressListEnter() override;
    std::vector<int> itemsInSight(const Control& chooser) override;
    void clickItem(const Control& chooser, int row, const std::vector<int>& inSight) override;

    std::string contextMenu(const Control& field);

    // In the order they are built; taken down the other way.
    std::unique_ptr<ShownPipeRun> m_live;
    std::unique_ptr<PipeRunDriver> m_driver;
    std::unique_ptr<ViewCheck> m_viewCheck;
    // The list and the item last clicked in it, until the next check.
    std::pair<const ListControl*, int> m_clicked{};
};
