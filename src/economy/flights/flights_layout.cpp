/*
 * Builds the layer on which rewards fly and gives three animators their pools and targets: coins
 * and lives go to their counters, other rewards to the play button. A second coin effect, the
 * burst, shares the layer and the coin counter but makes its own coins. The small helpers produce
 * the templates and pools that these animators draw from.
 */
#include "economy/flights/flights_layout.h"

#include "economy/flights/coin_animator.h"
#include "economy/flights/reward_flights.h"
#include "economy/flights/ui_coin_spawner.h"
#include "kit/kit.h"

namespace Systems {
namespace {

constexpr int kLiftedCounterOrder = 5;
// The pool's size is also the cap on coins in one flight, since CoinAnimator reads it from there.
constexpr int kCoinsInFlight = 14;
constexpr int kSparklesAtOnce = 4;

void SmallCoinLayout(Object& root) {
    root.SetPlace(Place::Sized(96, 96));
    Kit::Icon(root, Place::Fill(), "icons/coin");
    root.Add<CoinAnimation>();
}

Template SparkleOfSize(float size) {
    // The size is captured by value, because the template may be built after this function has
    // returned.
    return {"Sparkle", [size](Object& root) { Kit::StarBurst(root, Place::Sized(size, size)); }};
}

ObjectPool& AddPool(Object& layer, const Template& source, int size) {
    auto& pool = layer.AddChild(source.name + "Pool").Add<ObjectPool>();
    // The pool gets a single entry, which is why the animators ask for index 0.
    pool.pools = {{source, size}};
    return pool;
}

RewardTargetBase TargetAt(Object& layer, Object& target, float sparkleSize) {
    return {target, target, AddPool(layer, SparkleOfSize(sparkleSize), kSparklesAtOnce)};
}

void AddCoinBurst(Object& layer, const Kit::IconAndLabel& coins) {
    auto& spawner = layer.Add<UICoinSpawner>();
    spawner.objectUI = {"Coin", SmallCoinLayout};
    spawner.spawnTransform = layer;
    // The spawner turns these anchors into its path: a coin passes the bend and ends on the
    // counter's icon.
    spawner.bezier = {Kit::Group(layer, Place::Centre({-220, 360}, Vec2(0)), "Bend"), coins.icon.object};
    spawner.targetTransform = coins.icon.object;
    spawner.startParticleLocations = {layer};
    spawner.endParticleLocation = {coins.icon.object};
    spawner.starParticles = {SparkleOfSize(120)};
    spawner.starAudioClip = "coin";
    spawner.coinText = coins.label;
}

}  // namespace

void AddRewardFlights(Object& canvas, const FlightTargets& targets) {
    Object& layer = Kit::Group(canvas, Place::Fill(), "RewardFlights");
    layer.Add<Canvas>(kRewardFlightOrder);

    auto& coins = layer.Add<CoinAnimator>();
    coins.coinPool = AddPool(layer, {"Coin", SmallCoinLayout}, kCoinsInFlight);
    coins.targetBase = TargetAt(layer, targets.coins.icon.object, 80);
    coins.targetText = targets.coins.label;
    coins.targetLift = targets.coins.object.Add<Canvas>(kLiftedCounterOrder);
    // Off at rest; CoinAnimator raises the counter when a flight starts and lowers it when
    // counting ends. Its Awake reads the pool and the target, so both must be set before that
    // runs.
    coins.targetLift->SetEnabled(false);
    AddCoinBurst(layer, targets.coins);

    auto& lives = layer.Add<LifeAnimator>();
    lives.clonePool = layer;
    lives.targetBase = TargetAt(layer, targets.lives.icon.object, 130);

    auto& boosters = layer.Add<PlayButtonRewardAnimator>();
    boosters.clonePool = layer;
    boosters.targetBase = TargetAt(layer, targets.playButton, 200);
}

}  // namespace Systems
