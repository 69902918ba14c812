// Each callback here is kept for later. The statements marked as refused must be reported, the others not.
void Coin::Fly(Object& coin, Panel& other, Item* item) {
    Tweens::Move(coin, target, 1).OnComplete([this] { Land(); });  // refused
    Tweens::Move(coin, target, 1).OwnedBy(*this).OnComplete([this] { Land(); });
    Tweens::Move(object, target, 1).OnComplete([this] { Land(); });
    Tweens::Move(coin, target, 1).OnComplete([&coin] { coin.SetActive(false); });
    Tweens::Move(coin, target, 1).OnComplete([&other] { other.Close(); });  // refused
    Tweens::Move(coin, target, 1).OnComplete([item = Ref(item)] {
        if (item) item->Use();
    });
    After(*this, 1.0f, [&] { Land(); });  // refused
    After(*this, 1.0f, [this, count] { Land(count); });
    Event.Subscribe(*this, [this] { Land(); });
    Event.Subscribe(other, [this] { Land(); });                // refused
    Event.Subscribe(other, [raw = &other] { raw->Close(); });  // refused
    other.NextAction = [this] { Land(); };                     // refused
    other.NextAction = [coin = Ref(this)] {
        if (coin) coin->Land();
    };
    NextAction = [this] { Land(); };
    _reader->answerCallback = [this](int answer) { Land(answer); };
    Tweens::Sequence(coin)  // refused
        .Append(Tweens::Scale(coin, 1, 1))
        .Call([this] { Land(); });
}
