/* Gives the coin sole ownership of the reader whose callback captures it. */
class Coin : public Component {
    std::unique_ptr<Reader> _reader;
};
