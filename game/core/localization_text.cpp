// Self-translating labels; see localization_text.h.
#include "game/core/localization_text.h"

#include <utility>

#include "engine/log/debug.h"

void LocalizationText::Start(LocalizationLabel& ownLabel) {
    m_Text = &ownLabel;
    SetText();
}

// m_Local is updated even when the fill found no text, so a missing key is logged once per
// language change and not on every frame.
void LocalizationText::Update() {
    Localization current = LocalizationManager::Instance().Current();
    if (m_Local == current) return;
    if (!_lastArgs.empty()) {
        // The argument is passed by value, so the fill works on a copy and can then move it back
        // into _lastArgs.
        SetText(_lastArgs);
    } else {
        SetText();
    }
    m_Local = current;
}

void LocalizationText::SetText() {
    std::optional<std::string> text = GetText();
    if (!text || text->empty() || m_Text == nullptr) return;
    m_Text->SetLabelText(*text);
}

void LocalizationText::SetText(std::vector<std::string> args) {
    std::optional<std::string> text = GetText();
    if (!text || text->empty() || m_Text == nullptr) return;
    m_Text->SetLabelText(Format(*text, args));
    _lastArgs = std::move(args);
}

// Works in one pass: inserted arguments are not scanned again, so a "{1}" inside args[0] stays
// literal.
std::string LocalizationText::Format(std::string_view format,
                                     const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            std::size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = format.substr(i + 1, close - i - 1);
                // Nine digits at most keep index from overflowing; for longer or non-digit
                // contents its value is meaningless and goes unused.
                bool allDigits = digits.size() <= 9;
                std::size_t index = 0;
                for (char c : digits) {
                    if (c < '0' || c > '9') allDigits = false;
                    index = index * 10 + static_cast<std::size_t>(c - '0');
                }
                if (allDigits && index < args.size()) {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the brace itself is copied, and scanning resumes right behind it, so the "{0}" in
        // "{a{0}" is still replaced.
        out += format[i];
        ++i;
    }
    return out;
}

std::optional<std::string> LocalizationText::GetText() const {
    std::optional<std::string> text = LocalizationManager::Instance().GetText(m_Key);
    if (!text) engine::Debug::LogWarning("Localization text not found, key=" + m_Key);
    return text;
}
