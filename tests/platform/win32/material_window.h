#pragma once

#include "window_harness.h"

#include "window/window.h"

// A small window of the tests' own that the view has never seen: a list of its
// own items, a written number and a bold button that is no mode button.
inline const Font kMaterialFont{"Arial", 9.75};
inline const Font kMaterialBold{"Arial", 9.75, true};

// Designed 600 twips square, far less than its controls need.
class MaterialWindow : public Window {
public:
    MaterialWindow()
        : Window("MaterialWindow", "Material", kMaterialFont),
          box(m_view, "box", "Pipe", {120, 120, 3000, 1500}, kMaterialFont),
          caption(m_view, &box, "caption", "Material:", {120, 360, 1200, 300}, kMaterialFont),
          material(m_view, &box, "material", {"Steel", "Copper", "PE-X"}, {1440, 360, 1200, 360}, kMaterialFont,
                   {"", &caption}),
          wallCaption(m_view, &box, "wallCaption", "Wall:", {120, 840, 1200, 300}, kMaterialFont),
          wall(m_view, &box, "wall", "2.5", {1440, 840, 900, 300}, kMaterialFont, Alignment::Left,
               {"Wall thickness, millimetres", &wallCaption, Role::WrittenNumber}),
          apply(m_view, nullptr, "apply", "Apply", {3300, 2000, 900, 375}, kMaterialBold)
    {
        m_geometry = {0, 0, 600, 600};
        setContents({&box, &apply}, {&material, &apply});
    }

    Frame box;
    Label caption;
    Chooser material;
    Label wallCaption;
    Label wall;
    Button apply;
};

class MaterialDriver : public ViewDriver {
public:
    MaterialDriver() { open(model); }
    ~MaterialDriver() override { close(); }
    MaterialWindow model;
};
