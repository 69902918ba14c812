/*
 * Maps JSON to XML and back by two matching recursions. An object with a member "a" holding the
 * list 1, 2 becomes a record that contains a list with the name attribute "a", which contains two
 * value elements.
 */
#include "platform/storage/xml.h"

#include <tinyxml2.h>

namespace Platform {
namespace {

using Engine::Json;

// The element is named after the kind of its value, since a member's name may be any text.
void Write(tinyxml2::XMLPrinter& printer, const Json& value, const std::string* name = nullptr) {
    printer.OpenElement(value.IsObject() ? "record" : value.IsArray() ? "list" : "value");
    if (name) printer.PushAttribute("name", name->c_str());
    if (value.IsObject()) {
        for (const auto& [key, member] : value.AsObject()) Write(printer, member, &key);
    } else if (value.IsArray()) {
        for (const Json& item : value.AsArray()) Write(printer, item);
    } else {
        // The text is JSON itself, so the string "1" keeps its quotes and stays distinct from the
        // number 1.
        printer.PushText(value.Dump().c_str());
    }
    printer.CloseElement();
}

Json Read(const tinyxml2::XMLElement& element) {
    const std::string_view kind = element.Name();
    // GetText gives null for an element without text, which must not be made into a string.
    if (kind == "value") return Json::Parse(element.GetText() ? element.GetText() : "");
    // Any name other than "value" and "list" is read as a record.
    Json value = kind == "list" ? Json::Array() : Json::Object();
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (value.IsArray()) {
            value.Append(Read(*child));
        } else if (const char* name = child->Attribute("name")) {
            // A record's child without a name is skipped, having no key to go under.
            value.Set(name, Read(*child));
        }
    }
    return value;
}

}  // namespace

std::string ToXml(const Json& value) {
    tinyxml2::XMLPrinter printer;
    printer.PushHeader(false, true);
    Write(printer, value);
    return printer.CStr();
}

Json FromXml(std::string_view text) {
    tinyxml2::XMLDocument document;
    document.Parse(text.data(), text.size());
    // Text can parse without an error and still have no root, as when it holds only a comment.
    if (document.Error() || !document.RootElement()) throw Engine::JsonError(document.ErrorStr());
    return Read(*document.RootElement());
}

}  // namespace Platform
