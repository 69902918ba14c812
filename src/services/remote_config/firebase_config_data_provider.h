// Where configuration values come from when none are served, and where they go.
#pragma once

#include <map>
#include <string>

#include "core/common/systems.h"
#include "engine/async/task.h"
#include "services/remote_config/config_keys.h"

namespace Systems {

using ConfigTexts = std::map<std::string, std::string>;

struct IConfigDataProvider : Owner {
    virtual Task<ConfigTexts> GetDefaultConfigValues() = 0;
    virtual void ApplyConfigData(const ConfigTexts& configData) = 0;
};

class FirebaseConfigDataProvider : public IConfigDataProvider {
public:
    // The content label of the default texts.

    Task<ConfigTexts> GetDefaultConfigValues() override;
    // A value that cannot be read is reported and gives way to its default.
    void ApplyConfigData(const ConfigTexts& configData) override;

    static ConfigTexts BuiltInDefaults();
    // Reads the text into its feature's holder. Throws JsonError.
    static void ApplyValue(ConfigKeys key, const std::string& text);

private:
    ConfigTexts _defaults;
};

}  // namespace Systems
