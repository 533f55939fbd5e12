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

function crown(cx, base, w, h) {
  const l = cx - w / 2, r = cx + w / 2;
  const band = h * 0.22;
  const top = base - band;
  const capTop = base - h * 0.82;
  const s = [];
  // two half-domes and the arch between them
  s.push(`<path class="g" d="M${f(l)},${f(top)} C${f(l - w * 0.05)},${f(capTop + h * 0.1)} ${f(cx - w * 0.15)},${f(capTop - h * 0.02)} ${f(cx)},${f(capTop + h * 0.12)} C${f(cx + w * 0.15)},${f(capTop - h * 0.02)} ${f(r + w * 0.05)},${f(capTop + h * 0.1)} ${f(r)},${f(top)} Z"/>`);
  s.push(`<path class="rib" d="M${f(cx)},${f(capTop + h * 0.12)} L${f(cx)},${f(top)}"/>`);
  s.push(`<path class="rib" d="M${f(cx - w * 0.27)},${f(top)} Q${f(cx - w * 0.3)},${f(capTop + h * 0.3)} ${f(cx - w * 0.12)},${f(capTop + h * 0.18)}"/>`);
  s.push(`<path class="rib" d="M${f(cx + w * 0.27)},${f(top)} Q${f(cx + w * 0.3)},${f(capTop + h * 0.3)} ${f(cx + w * 0.12)},${f(capTop + h * 0.18)}"/>`);
  // band with jewels
  s.push(`<rect class="g" x="${f(l - w * 0.04)}" y="${f(top)}" width="${f(w * 1.08)}" height="${f(band)}" rx="${f(band * 0.25)}"/>`);
  for (const k of [-0.3, 0, 0.3]) {
    s.push(`<circle class="jewel" cx="${f(cx + k * w)}" cy="${f(top + band / 2)}" r="${f(band * 0.28)}"/>`);
  }
  // small orb on the top
  const orbR = w * 0.09;
  s.push(`<rect class="g" x="${f(cx - w * 0.06)}" y="${f(capTop + h * 0.02)}" width="${f(w * 0.12)}" height="${f(h * 0.1)}"/>`);
  s.push(`<circle class="g" cx="${f(cx)}" cy="${f(capTop - orbR * 0.6)}" r="${f(orbR)}"/>`);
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

function shield() {
  const s = [];
  s.push(`<path fill="#d52b1e" stroke="${GOLD.line}" stroke-width="1" d="M87,102 H113 V122 Q113,134 100,139 Q87,134 87,122 Z"/>`);
  s.push(`<path fill="none" stroke="${GOLD.mid}" stroke-width="1.1" d="M88.6,103.6 H111.4 V122 Q111.4,132.6 100,137.3 Q88.6,132.6 88.6,122 Z"/>`);
  // St George on horseback, in silver, riding to the viewer's left, and the dragon in black.
  const w = "#f4f4f4", k = "#1f1f1f", c = "#3a63b8";
  s.push(`<g transform="translate(200,0) scale(-1,1)">`);
  s.push(`<path fill="${k}" d="M91,131 C94,127 98,129 101,128 C104,127 107,129 109,131 C106,130 104,131 101,131 C98,132 94,131 91,131 Z"/>`);
  s.push(`<path fill="${w}" d="M94,120 C96,117 103,117 106,118 L109,114 L111,115 L109,120 C108,121 107,122 106,122 L106,127 L105,127 L104.5,122.5 L97,123 L96,127.5 L95,127.5 L95,123 C93.5,122.5 93,121 94,120 Z"/>`);
  s.push(`<path fill="${w}" d="M97,123 L95,126 L95.8,126.4 L98,123.5 Z M104,122.5 L106.5,125.5 L107.2,125 L105,122.3 Z"/>`);
  s.push(`<path fill="${c}" d="M98,113 L95,118 L99,117.5 Z"/>`);
  s.push(`<path fill="${w}" d="M98.5,117.5 L99,112.5 L101.5,112.5 L102,117.5 Z"/><circle cx="100.3" cy="110.8" r="1.6" fill="${w}"/>`);
  s.push(`<path stroke="${w}" stroke-width="0.9" d="M103,107 L96,130"/>`);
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
