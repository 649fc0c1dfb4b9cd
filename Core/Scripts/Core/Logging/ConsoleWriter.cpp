/*
 * Formats log entries as tagged, timed lines and writes them to a stream, one at a time under a
 * mutex. Both handler entry points end in WriteLine, while the prefix and tag helpers touch no
 * member state and so need no lock.
 */
#include "Core/Scripts/Core/Logging/ConsoleWriter.h"

#include "Platform/Engine/DateTime.h"
#include "Platform/Engine/TextForm.h"

#include <memory>

namespace QVR::Core::Logging {

void ConsoleWriter::Enable(Engine::Logger& logger) { logger.SetLogHandler(std::make_shared<ConsoleWriter>()); }

void ConsoleWriter::LogFormat(Engine::LogType type, const Engine::Object* context, const std::string& message)
{
    (void)context;
    WriteLine(TypeText(type), message);
}

// The tag is fixed in capitals here and does not come from TypeText.
void ConsoleWriter::LogException(const std::string& exceptionText, const Engine::Object* context)
{
    (void)context;
    WriteLine("EXC", exceptionText);
}

void ConsoleWriter::AppendPrefix(std::string& builder, const std::string& typeText)
{
    builder += '[';
    builder += Engine::TextForm::TimeOfDay(Engine::Clock::Now());
    builder += "]\t[";
    builder += typeText;
    builder += "]\t";
}

std::string ConsoleWriter::TypeText(Engine::LogType type)
{
    return std::string(Engine::LogTypeName(type)).substr(0, 3);
}

void ConsoleWriter::WriteLine(const std::string& typeText, const std::string& message)
{
    std::lock_guard lock(mutex_);
    AppendPrefix(sb, typeText);
    sb += message;
    out_ << sb << '\n';
    // Flushing per entry hands the line on before the lock is released.
    out_.flush();
    sb.clear();
}

} // namespace QVR::Core::Logging
