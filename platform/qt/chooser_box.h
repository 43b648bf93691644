#pragma once

#include <QComboBox>

// A drop-down the user chooses one of a list's items from. To assistive
// technology it is named by its caption and its value is the chosen item; Qt's
// own combo box on Linux gives the chosen text as its name, so a screen reader
// would hear only the item where it should hear the caption and the item. A change of
// the choice is announced as a change of the box's text, except a choice made
// in the drop-down list: the box taking the focus back as the list closes is
// announced with the new choice already.
class ChooserBox : public QComboBox {
    Q_OBJECT

public:
    explicit ChooserBox(QWidget* parent = nullptr);

    void hidePopup() override;

private:
    bool m_listClosing = false; // the list closed in the event being handled
};
