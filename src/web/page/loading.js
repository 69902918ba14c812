// The page's own loading screen: the splash's sky and a bar, drawn from the page's first bytes, that fills with
// the bytes of the game's module and first content as they arrive, until the game draws its own splash. These
// bytes are the first quarter of the splash's bar, where the game's own splash goes on.
const kShareOfSplash = 0.25;
const kShareOfFirst = 0.8;

export class Loading {
    constructor() {
        this.fill = document.getElementById('loading-fill');
        this.moduleBytes = 0;
        this.moduleSize = 0;
        this.content = null;
        this.shown = 0;
    }

    // The module's answer, its body counted as it comes. Its size is beside it, since a packed answer tells
    // only its packed length.
    async module(address) {
        const [answer, size] = await Promise.all([fetch(address), fetch(address + '.size', { cache: 'no-cache' })
            .then((sized) => (sized.ok ? sized.text() : '0')).catch(() => '0')]);
        this.moduleSize = Number(size) || 0;
        if (!answer.ok || !answer.body) return answer;
        const counter = new TransformStream({
            transform: (piece, out) => {
                this.moduleBytes += piece.length;
                this.show();
                out.enqueue(piece);
            },
        });
        return new Response(answer.body.pipeThrough(counter), { status: answer.status,
            headers: { 'Content-Type': answer.headers.get('Content-Type') ?? 'application/wasm' } });
    }

    // The content's bytes count as they come: most of the bar is the module and the files read at once, which
    // are all asked for together, and the rest the first screen's pictures, asked for once the game runs.
    follow(content) {
        this.content = content;
        content.onProgress = () => this.show();
    }

    show() {
        const content = this.content;
        if (!this.moduleSize || !content?.askedBytes) return;
        this.atOnce ??= content.askedBytes;
        const first = (Math.min(this.moduleBytes, this.moduleSize) + Math.min(content.arrivedBytes, this.atOnce)) /
            (this.moduleSize + this.atOnce);
        const later = content.askedBytes - this.atOnce;
        const then = later > 0 ? Math.max(0, content.arrivedBytes - this.atOnce) / later : 0;
        const share = kShareOfFirst * first + (1 - kShareOfFirst) * then;
        if (share <= this.shown) return;
        this.shown = Math.min(1, share);
        this.fill.style.width = `${(100 * kShareOfSplash * this.shown).toFixed(1)}%`;
    }
}
