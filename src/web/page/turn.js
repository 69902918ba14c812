// A phone held sideways would show the game as a narrow strip between black bands, so the page asks for it to be
// turned upright, drawn as the game draws: its sky, its frame colours and its font. Meanwhile the game waits, as
// it does in the background.
export const sideways = matchMedia('(orientation: landscape) and (pointer: coarse) and (max-height: 600px)');

// White text with an outline and a drop in the frames' edge colour, as the game's own.
function outline(width) {
    const around = [];
    for (let i = 0; i < 16; i++) {
        const angle = i * Math.PI / 8;
        around.push(`${(width * Math.cos(angle)).toFixed(3)}em ${(width * Math.sin(angle)).toFixed(3)}em 0 #1A55B0`);
    }
    return around.join(', ');
}

const kStyle = `
  #turn { display: none; position: fixed; inset: 0; z-index: 1; flex-direction: column; align-items: center;
          justify-content: center; gap: 6vh; background: linear-gradient(#5CC2FF, #2585F0);
          font-family: 'Stackmoor', sans-serif; font-weight: 900; touch-action: none; user-select: none; }
  #turn svg { height: 42vh; overflow: visible; }
  #turn .phone { transform-origin: 60px 60px; animation: turn 2.4s ease-in-out infinite; }
  #turn p { margin: 0; padding: 0 1em; color: #fff; font-size: min(7vh, 34px); text-align: center;
            text-shadow: ${outline(0.07)}, 0 0.14em 0 #1A55B0; }
  @keyframes turn { 0%, 15% { transform: rotate(-90deg); } 55%, 100% { transform: rotate(0deg); } }
  @media (orientation: landscape) and (pointer: coarse) and (max-height: 600px) {
    #turn { display: flex; }
    #frame { visibility: hidden; }
  }`;

// A phone, white with the frames' blue edge and a screen of the sky, and an arrow round it the way it turns.
const kPicture = `
  <svg viewBox="0 0 120 120" aria-hidden="true">
    <path d="M 18 36 A 48 48 0 0 1 84 14" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>
    <path d="M 78 4 L 94 16 L 76 26 Z" fill="#fff" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>
    <g class="phone">
      <rect x="38" y="16" width="44" height="88" rx="10" fill="#fff" stroke="#1A55B0" stroke-width="5"/>
      <rect x="44" y="26" width="32" height="64" rx="4" fill="#5CC2FF"/>
      <circle cx="60" cy="97" r="3" fill="#1A55B0"/>
    </g>
  </svg>`;

const style = document.createElement('style');
style.textContent = kStyle;
document.head.append(style);
const hint = document.createElement('div');
hint.id = 'turn';
hint.innerHTML = `${kPicture}<p>Turn your phone upright to play</p>`;
document.body.append(hint);

// The game's own font, from the content that the page already has.
export function useGameFont(files) {
    const catalogue = files.nodes.get('/content/catalogue.json');
    const assets = JSON.parse(new TextDecoder().decode(catalogue.data.subarray(0, catalogue.size)));
    const font = files.nodes.get('/content/' + assets.find((asset) => asset.address === 'fonts/main')?.file);
    if (!font) return;
    const face = new FontFace('Stackmoor', font.data.slice(0, font.size).buffer, { weight: '900' });
    face.load().then(() => document.fonts.add(face), () => {});
}
