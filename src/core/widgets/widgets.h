// Small components that any screen may put on its objects.
#pragma once

#include <string>
#include <vector>

#include "core/common/systems.h"
#include "engine/text/text.h"

namespace Systems {

// Keeps a text at the player's coins.
class TxtCoinCount : public Component {
public:
    explicit TxtCoinCount(Text& txt) : _txt(txt) {}

    void Awake() override;

private:
    Ref<Text> _txt;
};

// Makes square full-page art as high as the screen, and scales what stands on it to match.
class CustomUIScaler : public Component {
public:
    Ref<Object> fullPageImage;
    std::vector<Ref<Object>> nonAnchoredObjects;

    void Scale();

    void Start() override { Scale(); }
};

// Hides its object some seconds after each showing, or as soon as an ancestor is hidden.
class DisableAfterAWhile : public Component {
public:
    explicit DisableAfterAWhile(float duration) : _duration(duration) {}

    void DeActivate() { object.SetActive(false); }

    void OnEnable() override { HideLater(); }
    void OnDisable() override { DeActivate(); }

private:
    Routine HideLater();

    float _duration;
};

class LoadSpritesWhenStart : public Component {
public:
    std::vector<std::string> folderPaths;

    void Start() override;
};

class ImgOfflineStatus : public Component {
public:
    explicit ImgOfflineStatus(Object& objOffline) : _objOffline(objOffline) {}

    void SetStatus(bool status) { _objOffline->SetActive(status); }

private:
    Ref<Object> _objOffline;
};

// A look for texts. The game has one font, and a text style is its material.
struct FontCustomData {
    TextStyle material;
    Color color = kWhite;
};

}  // namespace Systems
