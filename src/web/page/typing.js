// A phone's on-screen keyboard types into a real text field of the page, kept in step with the game's focused
// field: it holds the game's text and caret, so the keyboard's suggestions, its composing of words and its input
// methods work on what the player sees. Each change goes to the game whole, and the game's answer comes back
// after its next frame: what the field would not take (beyond its limit) leaves the page's field too.

// The caret as the game counts it, in characters, from an offset in a JavaScript string, and back.
const characters = (text, offset) => [...text.slice(0, offset)].length;
const offsetOf = (text, caret) => [...text].slice(0, caret).join('').length;

export class Typing {
    // send(text, caret) hands the game the field's whole text.
    constructor(field, send) {
        this.field = field;
        this.send = send;
        this.composing = false;
        this.sent = null; // { text, caret }, what the game has or is about to have.
        field.addEventListener('compositionstart', () => { this.composing = true; });
        field.addEventListener('compositionend', () => {
            this.composing = false;
            this.changed();
        });
        field.addEventListener('input', () => this.changed());
        document.addEventListener('selectionchange', () => document.activeElement === field && this.changed());
    }

    // Keys that the page's field edits with itself rather than the game.
    handles(event) {
        return event.target === this.field && (event.isComposing || !['Enter', 'Escape', 'Tab'].includes(event.key));
    }

    changed() {
        const { value } = this.field;
        const caret = characters(value, this.field.selectionEnd ?? value.length);
        if (this.sent?.text === value && this.sent.caret === caret) return;
        this.sent = { text: value, caret };
        this.send(value, caret);
    }

    // The game's field as it is after a frame, or none. A word being composed is left alone until it is done.
    follow(typing, text, caret, password) {
        const { field } = this;
        if (!typing) {
            this.sent = null;
            if (document.activeElement === field) field.blur();
            return;
        }
        if (document.activeElement !== field) field.focus({ preventScroll: true });
        if (this.composing) return;
        const type = password ? 'password' : 'text';
        if (field.type !== type) field.type = type;
        if (field.value !== text) field.value = text;
        const at = offsetOf(text, caret);
        if (field.selectionEnd !== at) field.setSelectionRange(at, at);
        this.sent = { text, caret };
    }
}
