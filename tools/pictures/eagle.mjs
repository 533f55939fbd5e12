// A stylised golden double-headed eagle, composed here from simple shapes.
// The drawing lives in a 200 x 200 box; the right half is drawn once and
// mirrored, then the sceptre (viewer's left) and the orb (viewer's right) are
// added. eagle(id) returns { defs, body } SVG fragments.

const f = (n) => (Math.round(n * 100) / 100).toString();
const pt = (p) => `${f(p[0])},${f(p[1])}`;

export const GOLD = {
  light: "#ffe9a3",
  mid: "#f2bd33",
  dark: "#c98b0e",
  line: "#6b4504",
};

// A feather from base b to tip t, width w, with a rounded tip and a midrib.
function feather(b, t, w, cls = "g") {
  const dx = t[0] - b[0], dy = t[1] - b[1];
  const L = Math.hypot(dx, dy);
  const u = [dx / L, dy / L];
  const n = [-u[1], u[0]];
  const at = (a, s) => [b[0] + u[0] * a * L + n[0] * s * w / 2, b[1] + u[1] * a * L + n[1] * s * w / 2];
  const p0 = at(0, 0.45), p1 = at(0.72, 1), c1 = at(0.97, 0.85), c2 = at(0.97, -0.85), p2 = at(0.72, -1), p3 = at(0, -0.45);
  const tip = at(1.0, 0);
  const shape = `<path class="${cls}" d="M${pt(p0)} Q${pt(at(0.3, 1))} ${pt(p1)} Q${pt(c1)} ${pt(tip)} Q${pt(c2)} ${pt(p2)} Q${pt(at(0.3, -1))} ${pt(p3)} Z"/>`;
  const rib = `<path class="rib" d="M${pt(at(0.25, 0))} L${pt(at(0.9, 0))}"/>`;
  return shape + rib;
}

// An imperial crown: a jewelled band, two mitre-like halves with pearled rims
// parted by a high arch, and a small orb with a cross on the arch.
function crown(cx, base, w, h) {
  const l = cx - w / 2, r = cx + w / 2;
  const band = h * 0.2;
  const top = base - band;
  const capTop = base - h * 0.74;
  const a = w * 0.075; // half the width of the middle arch
  const s = [];
  // the two halves, each rising from the band's end to the arch
  for (const k of [-1, 1]) {
    const x0 = cx + k * w * 0.5, x1 = cx + k * a;
    s.push(`<path class="g2" d="M${f(x0)},${f(top)} C${f(x0 + k * w * 0.06)},${f(top - h * 0.34)} ${f(cx + k * w * 0.36)},${f(capTop + h * 0.02)} ${f(x1)},${f(capTop + h * 0.08)} L${f(x1)},${f(top)} Z"/>`);
    // pearls along the rim and a rib down the middle of the half
    for (const u of [0.2, 0.45, 0.7]) {
      const px = x0 + (x1 - x0) * u + k * w * 0.02, py = top - (top - capTop) * (0.35 + 0.62 * u * (1.25 - u));
      s.push(`<circle class="pearl" cx="${f(px)}" cy="${f(py)}" r="${f(w * 0.035)}"/>`);
    }
    s.push(`<path class="rib" d="M${f(cx + k * w * 0.27)},${f(top)} Q${f(cx + k * w * 0.28)},${f(capTop + h * 0.3)} ${f(cx + k * w * 0.14)},${f(capTop + h * 0.16)}"/>`);
  }
  // the arch between the halves, with a row of pearls
  s.push(`<path class="g" d="M${f(cx - a)},${f(top)} V${f(capTop + h * 0.04)} Q${f(cx)},${f(capTop - h * 0.06)} ${f(cx + a)},${f(capTop + h * 0.04)} V${f(top)} Z"/>`);
  for (let i = 0; i < 3; i++) {
    s.push(`<circle class="pearl" cx="${f(cx)}" cy="${f(top - (top - capTop) * (0.2 + 0.3 * i))}" r="${f(w * 0.035)}"/>`);
  }
  // the band, a little wider at the top, with jewels
  s.push(`<path class="g" d="M${f(l - w * 0.02)},${f(base)} L${f(l - w * 0.06)},${f(top)} H${f(r + w * 0.06)} L${f(r + w * 0.02)},${f(base)} Z"/>`);
  for (const k of [-0.32, 0, 0.32]) {
    s.push(`<circle class="jewel" cx="${f(cx + k * w)}" cy="${f(top + band / 2)}" r="${f(band * 0.3)}"/>`);
  }
  // the orb and the cross
  const orbR = w * 0.085, oy = capTop - h * 0.02 - orbR;
  s.push(`<circle class="g" cx="${f(cx)}" cy="${f(oy)}" r="${f(orbR)}"/>`);
  const c = w * 0.035, cy = oy - orbR - w * 0.12;
  s.push(`<path class="g" d="M${f(cx - c)},${f(oy - orbR + 0.3)} V${f(cy - w * 0.1)} H${f(cx + c)} V${f(oy - orbR + 0.3)} Z M${f(cx - w * 0.1)},${f(cy - c)} H${f(cx + w * 0.1)} V${f(cy + c)} H${f(cx - w * 0.1)} Z"/>`);
  return s.join("");
}

function rightHalf() {
  const s = [];
  // Primary feathers of the raised wing, back to front.
  const primaries = [
    [[121, 76], [146, 8], 13],
    [[128, 76], [163, 12], 13],
    [[134, 78], [177, 22], 13],
    [[139, 81], [188, 37], 13],
    [[143, 85], [195, 54], 13],
    [[146, 90], [198, 72], 13],
    [[147, 96], [196, 90], 13],
    [[146, 102], [190, 107], 12],
    [[143, 107], [180, 121], 11],
  ];
  for (const [b, t, w] of primaries) s.push(feather(b, t, w, "g2"));
  // Coverts: a second, shorter row.
  const coverts = [
    [[117, 86], [138, 36], 12],
    [[122, 86], [150, 40], 12],
    [[127, 88], [160, 48], 12],
    [[131, 90], [168, 60], 12],
    [[134, 94], [172, 74], 12],
    [[135, 99], [172, 88], 11],
    [[134, 104], [166, 102], 10],
  ];
  for (const [b, t, w] of coverts) s.push(feather(b, t, w, "g"));
  // The wing's shoulder: a rounded plate with rows of small scale feathers.
  s.push(`<path class="g" d="M106,104 C104,84 112,60 126,50 C136,46 146,54 148,66 C150,82 146,98 134,108 C124,114 110,113 106,104 Z"/>`);
  const scales = [];
  for (let row = 0; row < 4; row++) {
    for (let k = 0; k < 4 - (row > 1 ? 1 : 0); k++) {
      const x = 116 + k * 7.5 + row * 2.5;
      const y = 66 + row * 9 + k * 3.5;
      scales.push(`<path class="scale" d="M${f(x - 4)},${f(y)} Q${f(x)},${f(y + 7)} ${f(x + 4)},${f(y)}"/>`);
    }
  }
  s.push(scales.join(""));
  // Tail: feathers fanning downwards.
  const tail = [
    [[104, 146], [106, 192], 11],
    [[106, 144], [118, 188], 11],
    [[108, 142], [128, 180], 10],
  ];
  for (const [b, t, w] of tail) s.push(feather(b, t, w, "g2"));
  // Leg: feathered thigh, shank and claw.
  s.push(`<path class="g" d="M108,128 C117,128 125,136 128,147 C129.5,153 125,157 120.5,155 C114,151 109,142 108,128 Z"/>`);
  s.push(`<path class="rib" d="M113,135 Q118,140 120,149"/><path class="rib" d="M118,134 Q123,140 124.5,148"/>`);
  s.push(`<path class="g" d="M121,153 L129.5,164 L134,161.5 L126,151 Z"/>`);
  s.push(`<path class="rib" d="M123.5,155 L126.5,154 M125.5,157.6 L128.5,156.5 M127.5,160.2 L130.5,159" style="opacity:1"/>`);
  // Neck and head turned outwards.
  s.push(`<path class="g" d="M98,98 C98,84 104,74 114,68 C120,64 124,60 124,54 L138,58 C138,68 130,74 124,80 C116,88 114,96 114,104 Z"/>`);
  s.push(`<path class="rib" d="M104,88 Q112,80 120,76"/><path class="rib" d="M106,96 Q114,88 124,82"/>`);
  s.push(`<ellipse class="g" cx="131" cy="53" rx="10" ry="8.5"/>`);
  // open beak with the tongue
  s.push(`<path class="tongue" d="M139,57.5 C145,57.5 150,58.5 154,61.5 C156,63 157,61 158,62.5 C157.5,64.5 155,65 153,64 C149,62 144,61.2 139,61.2 Z"/>`);
  s.push(`<path class="g" d="M137,62 C142,62 146,62.5 150,63.5 C148.5,66.5 144,67.5 138.5,66.5 Z"/>`);
  s.push(`<path class="g" d="M136.5,46 C145,43.5 153.5,47 157,53.5 C158.5,56.5 157.5,60 154.5,60.5 C154.5,58 153,56.5 150.5,56.5 L137.5,57.5 Z"/>`);
  s.push(`<path class="rib" d="M139,52 Q146,50 152,53" style="opacity:0.9"/>`);
  s.push(`<circle cx="134" cy="50" r="1.9" fill="${GOLD.line}"/><circle cx="134.5" cy="49.5" r="0.6" fill="#fff"/>`);
  // crown on the head
  s.push(crown(130, 45, 16, 15));
  // ribbon from the head's crown to the big crown
  s.push(`<path class="ribbon" d="M124,38 C120,28 112,30 108,33"/>`);
  return s.join("\n");
}

// The red chest shield with the rider: drawn in a 100 x 140 box and scaled
// onto the eagle's breast. The silver rider in a blue cloak rides to the
// viewer's left and strikes downwards with his spear into the jaws of the black
// dragon, which lies overturned under the horse.
function shield() {
  const w = "#f2f2f2", wl = "#8c8c8c", k = "#141414", c = "#2f5fb8";
  const s = [];
  s.push(`<g transform="translate(79,94) scale(0.42)">`);
  s.push(`<path fill="#d52b1e" stroke="${GOLD.line}" stroke-width="2.4" d="M0,0 H100 V92 Q100,124 50,140 Q0,124 0,92 Z"/>`);
  s.push(`<path fill="none" stroke="${GOLD.mid}" stroke-width="2.6" d="M4,4 H96 V92 Q96,120 50,135.5 Q4,120 4,92 Z"/>`);
  // the dragon on its back: body, belly up, the tail curling up at the right,
  // a bat's wing raised from its back, legs in the air, and at the left its
  // head thrown back, with a horn, a red eye and open jaws that take the spear
  s.push(`<path fill="${k}" d="M14,113 C18,108 25,108 29,111 C41,118 60,120 75,114 C84,110 89,103 87,95 C93,101 95,111 88,118 C75,129 45,130 27,124 C21,122 15,119 14,113 Z"/>`);
  s.push(`<path fill="#4a4a4a" stroke="${k}" stroke-width="1.6" stroke-linejoin="round" d="M40,118 C35,110 31,100 32,87 C37,93 41,97 46,98 C47,93 49,89 54,85 C55,91 57,94 61,95 C63,92 66,90 71,89 C68,98 66,107 64,116 Z"/>`);
  s.push(`<path fill="none" stroke="${k}" stroke-width="2" stroke-linecap="round" d="M42,116 L33,89 M48,116 L54,87 M60,115 L70,91"/>`);
  s.push(`<ellipse fill="${k}" cx="22" cy="118" rx="8" ry="6.5"/>`);
  s.push(`<path fill="${k}" d="M20,112 L4,101 L17,120 Z M17,120 L0,118 L18,125 Z M24,112 L28,103 L28,113 Z"/>`);
  s.push(`<circle cx="23" cy="115.5" r="1.8" fill="#d52b1e"/>`);
  s.push(`<path fill="none" stroke="${k}" stroke-width="3" stroke-linecap="round" d="M31,119 L27,107 M71,118 L74,106 M87,96 L83,88"/>`);
  // the horse: body, neck and head, the raised forelegs and the hind legs on the dragon
  s.push(`<g fill="${w}" stroke="${wl}" stroke-width="1.4" stroke-linejoin="round">`);
  s.push(`<path fill="none" stroke="${w}" stroke-width="5" stroke-linecap="round" d="M78,67 C89,66 95,76 92,91"/>`);
  s.push(`<path stroke="none" d="M39,78 L29,85 L22,80 L25,77 L29,80 L37,72 Z M45,80 L37,93 L30,92 L31,88 L35,89 L41,76 Z"/>`);
  s.push(`<path stroke="none" d="M64,79 L70,99 L67,110 L72,110 L75,99 L70,78 Z M72,77 L81,96 L80,107 L85,107 L86,95 L79,75 Z"/>`);
  s.push(`<ellipse cx="57" cy="71" rx="22" ry="11.5"/>`);
  s.push(`<path d="M44,64 C39,55 35,47 31,41 L30,35 L27,39 C24,38 21,40 19,43 L12,52 C12,56 15,57 18,56 L25,52 C27,59 30,68 38,79 Z"/>`);
  s.push(`</g>`);
  // the rider: cloak, body, head, leg; the spear from his raised hand into the dragon's jaws
  s.push(`<path fill="${c}" d="M57,40 C70,41 81,50 86,63 C77,61 68,59 60,53 Z"/>`);
  s.push(`<path fill="${w}" stroke="${wl}" stroke-width="1.2" d="M51,62 L49,43 C49,37 61,37 61,43 L63,62 Z M53,61 L49,76 L44,79 L46,81 L53,79 L58,63 Z"/>`);
  s.push(`<circle cx="55" cy="32.5" r="5.8" fill="${w}" stroke="${wl}" stroke-width="1.2"/>`);
  s.push(`<path fill="none" stroke="${wl}" stroke-width="4" stroke-linecap="round" d="M70,22 L17,111"/>`);
  s.push(`<path fill="none" stroke="${w}" stroke-width="2.4" stroke-linecap="round" d="M70,22 L17,111"/>`);
  s.push(`<path fill="${w}" stroke="${wl}" stroke-width="1" d="M18.5,108.5 L11,118 L14,106.8 Z"/>`);
  s.push(`<path fill="${w}" stroke="${wl}" stroke-width="1.2" d="M56,45 L51,53 L55,55 L59,48 Z"/>`);
  s.push(`</g>`);
  return s.join("\n");
}

export function eagle(id = "e", { withShield = true } = {}) {
  const defs = `
<linearGradient id="${id}-g" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="${GOLD.light}"/><stop offset="1" stop-color="${GOLD.mid}"/>
</linearGradient>
<linearGradient id="${id}-g2" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="${GOLD.mid}"/><stop offset="1" stop-color="${GOLD.dark}"/>
</linearGradient>
<style>
  .${id} .g { fill: url(#${id}-g); stroke: ${GOLD.line}; stroke-width: 0.9; stroke-linejoin: round; }
  .${id} .g2 { fill: url(#${id}-g2); stroke: ${GOLD.line}; stroke-width: 0.9; stroke-linejoin: round; }
  .${id} .rib { fill: none; stroke: ${GOLD.line}; stroke-width: 0.6; stroke-linecap: round; opacity: 0.7; }
  .${id} .scale { fill: none; stroke: ${GOLD.line}; stroke-width: 0.7; stroke-linecap: round; }
  .${id} .pearl { fill: ${GOLD.light}; stroke: ${GOLD.line}; stroke-width: 0.3; }
  .${id} .jewel { fill: ${GOLD.dark}; stroke: ${GOLD.line}; stroke-width: 0.4; }
  .${id} .tongue { fill: #b3160c; stroke: ${GOLD.line}; stroke-width: 0.5; }
  .${id} .ribbon { fill: none; stroke: ${GOLD.mid}; stroke-width: 2.6; stroke-linecap: round; }
</style>`;
  const half = `<g id="${id}-half">${rightHalf()}</g>`;
  const body = [];
  body.push(`<g class="${id}">`);
  body.push(half);
  body.push(`<use href="#${id}-half" xlink:href="#${id}-half" transform="translate(200,0) scale(-1,1)"/>`);
  // body and chest
  body.push(`<path class="g" d="M100,92 C112,92 118,108 116,128 C115,142 108,150 100,150 C92,150 85,142 84,128 C82,108 88,92 100,92 Z"/>`);
  // middle tail feather
  body.push(feather([100, 146], [100, 196], 11, "g2"));
  // big crown
  body.push(crown(100, 36, 28, 27));
  // sceptre in the claw on the viewer's left
  body.push(`<path fill="none" stroke="${GOLD.line}" stroke-width="4.4" stroke-linecap="round" d="M77,172 L57,124"/>`);
  body.push(`<path fill="none" stroke="${GOLD.mid}" stroke-width="2.8" stroke-linecap="round" d="M77,172 L57,124"/>`);
  for (const t of [0.25, 0.55, 0.8]) {
    const x = 77 + (57 - 77) * t, y = 172 + (124 - 172) * t;
    body.push(`<ellipse class="g" cx="${f(x)}" cy="${f(y)}" rx="3" ry="1.6" transform="rotate(-22 ${f(x)} ${f(y)})"/>`);
  }
  body.push(`<circle class="g" cx="56" cy="121" r="3.6"/><path class="g" d="M53,118 L56,110 L59,118 Z"/>`);
  // orb in the claw on the viewer's right
  body.push(`<circle class="g" cx="138" cy="170" r="8"/>`);
  body.push(`<path class="rib" d="M130.2,170 H145.8 M138,162 V178" style="opacity:1"/>`);
  body.push(`<path class="g" d="M136.8,162.5 V156 H134.5 V154 H136.8 V151.5 H139.2 V154 H141.5 V156 H139.2 V162.5 Z"/>`);
  // claws over the sceptre and the orb
  body.push(`<path class="g" d="M71,164 C74,160 79,160 82,163 L80,167 C78,165 75,165 73,167 Z"/>`);
  body.push(`<path class="g" d="M131,165 C133,161 137,161 139,163 L137,166 C136,165 134,165 133,167 Z"/>`);
  if (withShield) body.push(shield());
  body.push(`</g>`);
  return { defs, body: body.join("\n") };
}
