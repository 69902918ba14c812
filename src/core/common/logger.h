// The opt-in log. A line with a sender is written only once that sender's type has been added.
#pragma once

#include <exception>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/common/systems.h"
#include "engine/base/log.h"

namespace Systems {

// The switch, the font size and the added types are static, so a change made anywhere holds for
// the whole program.
class Logger {
public:
    // Made from any object: `Logger::Log(*this, "...")`.
    struct Sender {
        // For a class with virtual functions typeid gives the run-time type, so a line logged from
        // a base class method carries the derived class's name. The constructor is left implicit
        // so that `*this` converts by itself.
        template <class T>
        Sender(const T& sender) : Sender(typeid(sender)) {}
        explicit Sender(const std::type_info& type);

        // Both the key looked up in m_objects and the label printed in brackets.
        std::string typeName;
    };

    static constexpr int DEFAULT_SIZE = 12;
    static inline bool IsEnabled = true;
    static inline int FontSize = DEFAULT_SIZE;

    static void Add(const Sender& sender) { m_objects.insert(sender.typeName); }
    // Works by type, not by object: removing through one object silences all others of its type.
    static void Remove(const Sender& sender) { m_objects.erase(sender.typeName); }

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
    static void LogBold(std::string_view message);
    static void LogItalic(std::string_view message);
    static void LogColor(std::string_view message, std::string_view color);

    static void Log(const Sender& sender, std::string_view message);
    static void LogWarning(const Sender& sender, std::string_view message);
    static void LogError(const Sender& sender, std::string_view message);
    static void LogBold(const Sender& sender, std::string_view message);
    static void LogItalic(const Sender& sender, std::string_view message);
    static void LogColor(const Sender& sender, std::string_view message, std::string_view color);

    // The format is checked against the arguments at compile time. The line goes straight to the
    // engine's log, so FontSize and the added types have no effect on it.
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        if (IsEnabled) Engine::Log::Info(format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        if (IsEnabled) Engine::Log::Warning(format, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        if (IsEnabled) Engine::Log::Error(format, std::forward<Args>(args)...);
    }

private:
    static void Write(Engine::Log::Level level, std::string_view message);
    static void Write(Engine::Log::Level level, const Sender& sender, std::string_view message);
    static std::string ApplyStyle(std::string_view message);

    // Holds names rather than objects, so it keeps nothing alive, and adding a type twice changes
    // nothing.
    static inline std::set<std::string> m_objects;
};

}  // namespace Systems
