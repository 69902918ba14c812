/*
 * Dresses messages in rich-text tags and passes them to the engine's log. Lines with a sender
 * first have to pass the check against the added types, then join the lines without one, where the
 * global switch is tested. The formatted variants in the header bypass the styling and test the
 * switch themselves.
 */
#include "core/common/logger.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Systems {
namespace {

using enum Engine::Log::Level;

std::string Bold(std::string_view message) {
    return fmt::format("<b>{}</b>", message);
}

std::string Italic(std::string_view message) {
    return fmt::format("<i>{}</i>", message);
}

std::string Colored(std::string_view message, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, message);
}

}  // namespace

Logger::Sender::Sender(const std::type_info& type) {
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    // Demangling gives null on failure, and the raw name then serves. It is just as usable as a
    // key, since the same type yields the same text each time.
    typeName = name ? name.get() : type.name();
}

std::string Logger::ApplyStyle(std::string_view message) {
    // The default size needs no tag. At size 20, "Hi" becomes "<size=20>Hi</size>" and a line
    // break.
    if (FontSize == DEFAULT_SIZE) return fmt::format("{}\n", message);
    return fmt::format("<size={}>{}</size>\n", FontSize, message);
}

void Logger::Write(Engine::Log::Level level, std::string_view message) {
    if (IsEnabled) Engine::Log::Write(level, ApplyStyle(message));
}

void Logger::Write(Engine::Log::Level level, const Sender& sender, std::string_view message) {
    // The name must match an added one exactly, namespace included. A line from a type not added
    // is dropped without a trace.
    if (m_objects.contains(sender.typeName)) Write(level, fmt::format("[{}]: {}", sender.typeName, message));
}

void Logger::Log(std::string_view message) {
    Write(Info, message);
}

void Logger::LogWarning(std::string_view message) {
    Write(Warning, message);
}

void Logger::LogError(std::string_view message) {
    Write(Error, message);
}

void Logger::LogException(const std::exception& exception) {
    // The text goes in as an argument, not as the format, so braces in an exception's message are
    // printed as they are.
    LogErrorFormat("{}", exception.what());
}

void Logger::LogBold(std::string_view message) {
    Log(ApplyStyle(Bold(message)));
}

void Logger::LogItalic(std::string_view message) {
    Log(ApplyStyle(Italic(message)));
}

void Logger::LogColor(std::string_view message, std::string_view color) {
    Log(ApplyStyle(Colored(message, color)));
}

void Logger::Log(const Sender& sender, std::string_view message) {
    Write(Info, sender, message);
}

void Logger::LogWarning(const Sender& sender, std::string_view message) {
    Write(Warning, sender, message);
}

void Logger::LogError(const Sender& sender, std::string_view message) {
    Write(Error, sender, message);
}

void Logger::LogBold(const Sender& sender, std::string_view message) {
    Log(sender, ApplyStyle(Bold(message)));
}

void Logger::LogItalic(const Sender& sender, std::string_view message) {
    Log(sender, ApplyStyle(Italic(message)));
}

void Logger::LogColor(const Sender& sender, std::string_view message, std::string_view color) {
    Log(sender, ApplyStyle(Colored(message, color)));
}

}  // namespace Systems
