#pragma once

#include "foundation/Runtime.h"

#include <string>

namespace dve {

class SystemClipboard;

/// The text that programs hand to each other.
class Clipboard {
public:
    using DefaultForm = SystemClipboard;

    static Clipboard& instance();

    virtual ~Clipboard() = default;
    virtual std::string text() const = 0;
    /// Replaces the whole contents; an `Error` that names the cause when the system refuses.
    virtual void setText(const std::string& text) = 0;
};

/// The desktop's clipboard, which can be reached only while the window is open.
class SystemClipboard final : public Clipboard {
public:
    std::string text() const override;
    void setText(const std::string& text) override;
};

/// A clipboard of the program's own, for tests and the driver.
class MemoryClipboard final : public Clipboard {
public:
    std::string text() const override { return _text; }
    void setText(const std::string& text) override { _text = text; }

private:
    std::string _text;
};

} // namespace dve
