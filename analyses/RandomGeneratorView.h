#pragma once

#include "shell/ViewWindow.h"

// The random set in six coloured boxes with block digits; a button generates a new set.
class RandomGeneratorView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "Random Numbers Generator";

    RandomGeneratorView(AnalyzerApplication& application, ViewWindow* owner);

    void Paint(Canvas& canvas) override;
};
