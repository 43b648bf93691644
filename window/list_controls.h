#pragma once

#include "window/control.h"

#include <string>
#include <vector>

// The nominal diameters of DN_SERIES, as the items of a list.
std::vector<std::string> DnSeriesItems();

// A control that holds a list of items and an index into it.
class ListControl : public Control {
public:
    static constexpr int kNone = -1;

    ListControl(const ViewLink& link, Frame* frame, std::string name, ControlKind kind,
                std::vector<std::string> items, Twips geometry, Font font, Description description = {});

    const std::vector<std::string>& items() const { return m_items; }
    // A new list leaves nothing chosen (a written text stays) and raises no event.
    void setItems(std::vector<std::string> items);
    // -1 when nothing is chosen, else an index into items().
    int listIndex() const { return m_listIndex; }
    // The chosen item, "" when nothing is chosen (or what was written instead).
    const std::string& text() const { return m_text; }
    std::string displayText() const override { return m_text; }

protected:
    // Chooses item `index`; false, changing nothing, when it is already chosen
    // or lies outside -1..items().size()-1.
    bool assignIndex(int index);

    int m_listIndex = kNone;
    std::string m_text;

private:
    std::vector<std::string> m_items;
};

// A drop-down the user can choose from but not type into. A change of its
// ListIndex, chosen or written, raises Click before the write returns.
class Chooser : public ListControl {
public:
    Chooser(const ViewLink& link, Frame* frame, std::string name, std::vector<std::string> items, Twips geometry,
            Font font, Description description = {});

    // Indexes outside -1..items().size()-1 are ignored.
    void setListIndex(int index);

    Event Click;
};

// A chooser of the nominal diameters.
class DnChooser : public Chooser {
public:
    DnChooser(const ViewLink& link, Frame* frame, std::string name, Twips geometry, Font font,
              Description description = {});
};

// A read-only display field; writes to it raise nothing.
class ResultField : public ListControl {
public:
    ResultField(const ViewLink& link, Frame* frame, std::string name, Twips geometry, Font font,
                Description description = {});
    // A field that can also show one of `items` (the nominal diameter result).
    ResultField(const ViewLink& link, Frame* frame, std::string name, std::vector<std::string> items, Twips geometry,
                Font font, Description description = {});

    // A written text leaves the field without a chosen index.
    void setText(std::string text);
    // Shows item `index`; -1 clears the field. Indexes outside -1..items().size()-1
    // are ignored.
    void setListIndex(int index);
};
