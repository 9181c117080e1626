// SystemTextLabel: a label whose scene text names a system text id and is replaced by that text.
#pragma once

#include <string>
#include <string_view>

#include "ui/framework/root/AbstractWidget.h"

namespace kingdom {

class SystemTextLabel : public AbstractWidget {
public:
    std::string_view TypeName() const override { return "SystemTextLabel"; }

    // The text of the id named text (a name that is no id gives the first id's text).
    static std::string ParseText(std::string_view text);
    // "{0}" for no text, else ParseText(text).
    static std::string ParseFormat(std::string_view text);
    // Shows text as it is; the scene text is then no longer replaced.
    void SetTextDirect(std::string text);

protected:
    void Start() override;

private:
    std::string directText;
};

} // namespace kingdom
