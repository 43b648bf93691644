#pragma once

#include "pipe_run_sessions.h"

#include <QPoint>

#include <memory>

class ShownPipeRun;
class QComboBox;
class QWidget;

// The Pipe Run window's random sessions (pipe_run_sessions.h) through the real
// Qt widgets: every action is a real key, mouse or wheel event delivered
// through the window; after each, every widget is compared with the model
// (texts, items, places, fonts, names told to assistive technology, the focus).
class PipeRunWidgetSessions : public PipeRunSessions {
public:
    explicit PipeRunWidgetSessions(std::uint64_t seed);
    ~PipeRunWidgetSessions() override;

private:
    std::string open(MemorySettingsStore& store, char separator, const Form1* main) override;
    void shut() override;
    PipeRun& model() override;
    const PipeRunHandlers& handlers() override;
    bool hidden() override;
    std::string viewProblem() override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;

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

    std::string contextMenu(const Control& field, QPoint at);
    const Control* controlOf(const QWidget* widget);
    QPoint pointIn(const QWidget* widget);

    std::unique_ptr<ShownPipeRun> m_live;
    QComboBox* m_openList = nullptr; // the one whose list inOpenList() chooses in
};
