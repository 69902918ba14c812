/*
 * Makes or finds the object of each rig part, remembers its place at rest, and applies poses
 * relative to that rest. Limbs, the rig's parts and the entries of a pose share one index. The
 * constructor makes the rig's own parts, while bound ones stay empty until Bind, and poses struck
 * before then pass over them.
 */
#include "engine/animation/puppet.h"

#include "engine/base/log.h"
#include "engine/object/clone.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Engine {

void Puppet::Limb::TakeRest(Object& found) {
    object = found;
    position = Vec3(found.AnchoredPosition(), found.LocalPosition().z);
    rotation = found.LocalRotation();
    scale = found.LocalScale();
    shown = found.IsActiveSelf();
    // A skin may be worn before Bind finds the object; the sprite it chose is then kept over the
    // image's own.
    if (const Image* image = found.Get<Image>(); image && !sprite) sprite = image->sprite;
}

Puppet::Puppet(const RigData& data, Object& host) : _data(&data), _limbs(data.parts.size()) {
    // Make reads the parent's object from its limb, so a parent must be a made part that stands
    // earlier in the table.
    for (size_t i = 0; i < data.parts.size(); ++i) {
        if (!data.parts[i].isBound) Make(i, host);
    }
}

void Puppet::Make(size_t index, Object& host) {
    const RigPart& part = _data->parts[index];
    if (!_stage) _stage = host.AddChild("Parts");
    Object& parent = part.parent ? *_limbs[*part.parent].object : *_stage;
    Object& made = parent.AddChild(part.name);
    made.SetAnchors(parent.Pivot(), parent.Pivot());
    made.SetPivot(part.pivot);
    made.SetAnchoredPosition(part.position);
    made.SetAngle(part.turn);
    made.SetLocalScale(part.scale);
    if (!part.sprite.empty()) {
        Image& image = made.Add<Image>(Sprite(part.sprite), Image::Fit::Contain);
        image.color = part.color;
        made.SetSize(part.size.value_or(image.sprite.Size()));
    }
    made.SetActive(!part.isHidden);
    // Comes last, as it records the place and visibility set above as the rest.
    _limbs[index].TakeRest(made);
}

void Puppet::Bind(Object& host) {
    for (size_t i = 0; i < _limbs.size(); ++i) {
        const RigPart& part = _data->parts[i];
        // A limb that has its object is passed over, or a second Bind would take its present pose
        // for its rest.
        if (!part.isBound || _limbs[i].object) continue;
        if (Object* found = part.name == "self" ? &host : host.Find(part.name)) {
            _limbs[i].TakeRest(*found);
            ShowSprite(_limbs[i]);
        } else {
            Log::Fault(fmt::format("the rig on '{}' finds no '{}'", host.name, part.name));
        }
    }
}

void Puppet::Fit(Vec2 size) {
    // The smaller ratio keeps the proportions: a 100 x 100 rig in a 200 x 100 space gets min(2, 1)
    // = 1. A size of zero leaves the scale as it is.
    if (!_stage || std::min({size.x, size.y, _data->size.x, _data->size.y}) <= 0) return;
    _stage->SetLocalScale(std::min(size.x / _data->size.x, size.y / _data->size.y));
}

void Puppet::Wear(const RigSkin& skin) {
    for (size_t i = 0; i < _limbs.size(); ++i) {
        // Made parts first go back to their own sprites, so nothing of the previous skin remains
        // on those that this one does not name.
        if (!_data->parts[i].isBound) _limbs[i].sprite = _data->parts[i].sprite;
    }
    for (const auto& [part, sprite] : skin.sprites) _limbs[part].sprite = sprite;
    for (const Limb& limb : _limbs) ShowSprite(limb);
}

void Puppet::Strike(const Pose& pose) {
    for (size_t i = 0; i < pose.size(); ++i) {
        if (_limbs[i].object) Strike(_limbs[i], pose[i]);
    }
}

void Puppet::Strike(Limb& limb, const PartPose& pose) const {
    Object& object = *limb.object;
    // The pose is stored before the object is touched and SetActive comes last, since its hooks
    // may play another clip and strike this limb again.
    const PartPose last = std::exchange(limb.pose, pose);
    if (pose.offset != last.offset) {
        object.SetLocalPosition(Vec3(Vec2(object.LocalPosition()), limb.position.z + pose.offset.z));
        object.SetAnchoredPosition(limb.position + pose.offset);
    }
    // The pose's turn is applied within the rest rotation, about the part's own axes.
    if (pose.angles != last.angles) object.SetLocalRotation(limb.rotation * Euler(pose.angles));
    if (pose.scale != last.scale) object.SetLocalScale(limb.scale * pose.scale);
    if (pose.alpha != last.alpha) {
        CanvasGroup* group = object.Get<CanvasGroup>();
        (group ? *group : object.Add<CanvasGroup>()).alpha = Clamp01(pose.alpha);
    }
    if (pose.sprite != last.sprite) ShowSprite(limb);
    // Without a Show value the part returns to its visibility at rest, so a part that one clip
    // revealed is hidden again by the next.
    if (pose.shown != last.shown) object.SetActive(pose.shown.value_or(limb.shown));
}

void Puppet::ShowSprite(const Limb& limb) const {
    if (Image* image = limb.object ? limb.object->Get<Image>() : nullptr) {
        // A sprite set by the clip goes before that of the skin or the rest, which returns once
        // the clip sets none.
        image->sprite = limb.pose.sprite ? Sprite(_data->sprites[*limb.pose.sprite]) : limb.sprite;
    }
}

// A copied puppet still refers to the original's objects; this points it at their copies, while
// the rig data stays shared.
void Puppet::Relink(const CloneMap& map) {
    map.Relink(_stage);
    for (Limb& limb : _limbs) map.Relink(limb.object);
}

}  // namespace Engine
