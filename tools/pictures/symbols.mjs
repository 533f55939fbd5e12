// Writes the SVG sources of the small pictures into a folder.
// Usage: node symbols.mjs OUTDIR
// Every drawing here is composed from simple shapes; text uses DejaVu fonts.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { eagle, GOLD } from "./eagle.mjs";

const WHITE = "#ffffff", BLUE = "#0039a6", RED = "#d52b1e";
const f = (n) => (Math.round(n * 100) / 100).toString();

function svg(w, h, content, defs = "") {
  return `<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}" font-family="DejaVu Sans">
<defs>${defs}</defs>
${content}
</svg>
`;
}

// Flag: 3:2, three equal stripes; 252 x 168 keeps every stripe 56 pixels high.
function flag() {
  const w = 252, h = 168, s = h / 3;
  return svg(w, h, `<g shape-rendering="crispEdges">
<rect x="0" y="0" width="${w}" height="${s}" fill="${WHITE}"/>
<rect x="0" y="${s}" width="${w}" height="${s}" fill="${BLUE}"/>
<rect x="0" y="${2 * s}" width="${w}" height="${s}" fill="${RED}"/>
<rect x="0.5" y="0.5" width="${w - 1}" height="${h - 1}" fill="none" stroke="#a0a0a0" stroke-width="1"/>
</g>`);
}

// Coat of arms: the golden eagle on a red heraldic shield.
function gerb() {
  const e = eagle("e");
  const shieldPath = "M26,6 H231 V176 C231,214 196,236 128.5,251 C61,236 26,214 26,176 Z";
  const defs = `${e.defs}
<linearGradient id="shade" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#e23a2c"/><stop offset="1" stop-color="#c0231a"/>
</linearGradient>`;
  return svg(257, 257, `<rect width="257" height="257" fill="#ffffff"/>
<path d="${shieldPath}" fill="url(#shade)" stroke="#7a130c" stroke-width="1.6"/>
<path d="M30,10 H227 V176 C227,211 194,232 128.5,246.7 C63,232 30,211 30,176 Z" fill="none" stroke="#f08a7e" stroke-opacity="0.35" stroke-width="1.2"/>
<g transform="translate(28.5,16)">${e.body}</g>`, defs);
}

// President's standard: a square tricolour with the eagle and a gold fringe.
function vorel() {
  const e = eagle("v");
  const n = 257, m = 11; // fringe width
  const a = m, b = n - m, side = b - a, s = side / 3;
  const tassels = [];
  const step = 4;
  for (let x = a; x <= b; x += step) {
    tassels.push(`M${f(x)},${f(a)} L${f(x)},${f(a - m + 2)}`, `M${f(x)},${f(b)} L${f(x)},${f(b + m - 2)}`);
  }
  for (let y = a + step; y < b; y += step) {
    tassels.push(`M${f(a)},${f(y)} L${f(a - m + 2)},${f(y)}`, `M${f(b)},${f(y)} L${f(b + m - 2)},${f(y)}`);
  }
  const defs = `${e.defs}
<linearGradient id="cloth" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#000" stop-opacity="0.10"/><stop offset="0.35" stop-color="#fff" stop-opacity="0.08"/>
  <stop offset="0.7" stop-color="#000" stop-opacity="0.06"/><stop offset="1" stop-color="#fff" stop-opacity="0.06"/>
</linearGradient>`;
  return svg(n, n, `<rect width="${n}" height="${n}" fill="#ffffff"/>
<path d="${tassels.join(" ")}" stroke="${GOLD.dark}" stroke-width="2.4" stroke-linecap="round"/>
<path d="${tassels.join(" ")}" stroke="${GOLD.mid}" stroke-width="1.2" stroke-linecap="round"/>
<rect x="${a}" y="${a}" width="${side}" height="${s}" fill="${WHITE}"/>
<rect x="${a}" y="${f(a + s)}" width="${side}" height="${f(s)}" fill="${BLUE}"/>
<rect x="${a}" y="${f(a + 2 * s)}" width="${side}" height="${f(s)}" fill="${RED}"/>
<rect x="${a}" y="${a}" width="${side}" height="${side}" fill="url(#cloth)"/>
<rect x="${a - 1.5}" y="${a - 1.5}" width="${side + 3}" height="${side + 3}" fill="none" stroke="${GOLD.mid}" stroke-width="3"/>
<rect x="${a - 3}" y="${a - 3}" width="${side + 6}" height="${side + 6}" fill="none" stroke="${GOLD.line}" stroke-width="0.8"/>
<g transform="translate(${f(n / 2 - 92)},${f(n / 2 - 92)}) scale(0.92)">${e.body}</g>`, defs);
}

// Catmull-Rom spline through points, as an SVG path.
function smooth(points) {
  let d = `M${f(points[0][0])},${f(points[0][1])}`;
  for (let i = 0; i < points.length - 1; i++) {
    const p0 = points[Math.max(i - 1, 0)], p1 = points[i], p2 = points[i + 1], p3 = points[Math.min(i + 2, points.length - 1)];
    const c1 = [p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6];
    const c2 = [p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6];
    d += ` C${f(c1[0])},${f(c1[1])} ${f(c2[0])},${f(c2[1])} ${f(p2[0])},${f(p2[1])}`;
  }
  return d;
}

// Treble clef drawn as a stroke; (x, top) is the top staff line, sp the spacing.
function trebleClef(x, top, sp, colour) {
  const P = (u, v) => [x + u * sp, top + v * sp];
  const pts = [
    P(0.25, 2.55), P(-0.2, 2.85), P(0.0, 3.45), P(0.7, 3.55), P(1.05, 2.95), P(0.75, 2.15),
    P(0.0, 1.95), P(-0.75, 2.45), P(-0.85, 3.3), P(-0.2, 4.05), P(0.75, 4.05), P(1.25, 3.4),
    P(1.1, 2.6), P(0.45, 1.2), P(0.2, -0.3), P(0.45, -1.2), P(0.85, -1.3), P(0.95, -0.6),
    P(0.55, 0.35), P(0.15, 1.2),
  ];
  const stem = [P(0.55, -1.2), P(0.45, 0.8), P(0.55, 3.0), P(0.7, 5.0), P(0.45, 5.6), P(-0.05, 5.55)];
  return `<path d="${smooth(pts)}" fill="none" stroke="${colour}" stroke-width="${f(sp * 0.28)}" stroke-linecap="round" stroke-linejoin="round"/>
<path d="${smooth(stem)}" fill="none" stroke="${colour}" stroke-width="${f(sp * 0.2)}" stroke-linecap="round"/>
<circle cx="${f(x - 0.05 * sp)}" cy="${f(top + 5.3 * sp)}" r="${f(sp * 0.36)}" fill="${colour}"/>`;
}

// Anthem: a staff with a treble clef and notes over the tricolour.
function gimn() {
  const n = 257, ink = "#1c2a4a";
  const top = 92, sp = 10, x0 = 14, x1 = 243;
  const lines = [];
  for (let i = 0; i < 5; i++) lines.push(`M${x0},${top + i * sp} H${x1}`);
  // staff steps: 0 = top line (F5), each step is half a spacing downwards
  const stepY = (k) => top + k * sp / 2;
  const notes = [
    // [x, step, stemUp]
    [70, 6, true],   // G4
    [102, 3, false], // C5
    [126, 6, true],  // G4
    [141, 5, true],  // A4
    [174, 4, false], // B4
    [200, 8, true],  // E4
    [222, 8, true],  // E4
  ];
  const heads = [], stems = [];
  const ledger = [];
  for (const [x, k, up] of notes) {
    const y = stepY(k);
    heads.push(`<ellipse cx="${x}" cy="${f(y)}" rx="5.6" ry="4.1" transform="rotate(-22 ${x} ${f(y)})" fill="${ink}"/>`);
    stems.push(up ? `M${f(x + 4.9)},${f(y - 1)} V${f(y - 30)}` : `M${f(x - 4.9)},${f(y + 1)} V${f(y + 30)}`);
    if (k >= 10) ledger.push(`M${x - 9},${top + 5 * sp} H${x + 9}`);
  }
  // a beam joining the quick pair (G4 A4) and a flag-free look elsewhere
  const bx0 = 126 + 4.9, by0 = stepY(6) - 30, bx1 = 141 + 4.9, by1 = stepY(5) - 30;
  const beam = `<path d="M${f(bx0)},${f(by0)} L${f(bx1)},${f(by1)} L${f(bx1)},${f(by1 + 4)} L${f(bx0)},${f(by0 + 4)} Z" fill="${ink}"/>
<circle cx="${f(126 + 9.5)}" cy="${f(stepY(6))}" r="1.4" fill="${ink}"/>`;
  const barline = `M86,${top} V${top + 4 * sp} M158,${top} V${top + 4 * sp}`;
  // waving tricolour band at the bottom
  const wave = (y0, amp) => `M0,${y0} C64,${y0 - amp} 128,${y0 + amp} 192,${y0} S257,${y0 - amp} 257,${y0 - amp * 0.6}`;
  const band = (y0, colour) =>
    `<path d="${wave(y0, 10)} L257,${y0 + 26 - 6} C240,${y0 + 26 - 10} 224,${y0 + 26 - 6} 192,${y0 + 26} C128,${y0 + 26 + 10} 64,${y0 + 26 - 10} 0,${y0 + 26} Z" fill="${colour}"/>`;
  return svg(n, n, `<rect width="${n}" height="${n}" fill="#ffffff"/>
<rect x="1" y="1" width="${n - 2}" height="${n - 2}" rx="10" fill="#f6f8fc" stroke="#c9d3e6" stroke-width="1.5"/>
<text x="128.5" y="46" text-anchor="middle" font-family="DejaVu Serif" font-weight="bold" font-size="24" fill="${ink}">Гимн России</text>
<path d="M58,58 H199" stroke="${RED}" stroke-width="1.5"/>
<path d="${lines.join(" ")}" stroke="${ink}" stroke-width="1.2" fill="none"/>
<path d="${barline}" stroke="${ink}" stroke-width="1.4" fill="none"/>
<path d="M${x1 - 4},${top} V${top + 4 * sp}" stroke="${ink}" stroke-width="3" fill="none"/>
${trebleClef(30, top, sp, ink)}
<path d="${ledger.join(" ")}" stroke="${ink}" stroke-width="1.2"/>
${heads.join("\n")}
<path d="${stems.join(" ")}" stroke="${ink}" stroke-width="1.4"/>
${beam}
<clipPath id="card"><rect x="1" y="1" width="${n - 2}" height="${n - 2}" rx="10"/></clipPath>
<g clip-path="url(#card)">
${band(176, "#ffffff")}
${band(176, "none")}
${band(176 + 20, BLUE)}
${band(176 + 40, RED)}
<path d="${wave(176, 10)}" fill="none" stroke="#c9d3e6" stroke-width="1"/>
</g>
<rect x="1" y="1" width="${n - 2}" height="${n - 2}" rx="10" fill="none" stroke="#c9d3e6" stroke-width="1.5"/>`);
}

// Government: a classical facade with columns and the flag on top.
function government() {
  const n = 257;
  const stone = "#f3efe6", shade = "#d9d2c2", line = "#8a826f";
  const cols = [];
  const colW = 16, c0 = 46, gap = (211 - c0 - colW) / 5;
  for (let i = 0; i < 6; i++) {
    const x = c0 + i * gap;
    cols.push(`<rect x="${f(x)}" y="132" width="${colW}" height="70" fill="url(#col)" stroke="${line}" stroke-width="0.8"/>`);
    cols.push(`<rect x="${f(x - 3)}" y="127" width="${colW + 6}" height="5" fill="${stone}" stroke="${line}" stroke-width="0.8"/>`);
    cols.push(`<rect x="${f(x - 3)}" y="202" width="${colW + 6}" height="5" fill="${stone}" stroke="${line}" stroke-width="0.8"/>`);
    for (const dx of [4, 8, 12]) cols.push(`<path d="M${f(x + dx)},134 V200" stroke="${shade}" stroke-width="0.9"/>`);
  }
  const defs = `
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#9cc4ea"/><stop offset="1" stop-color="#e4f0fa"/>
</linearGradient>
<linearGradient id="col" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#ddd6c6"/><stop offset="0.4" stop-color="#fbf9f4"/><stop offset="1" stop-color="#cfc7b5"/>
</linearGradient>`;
  return svg(n, n, `<rect width="${n}" height="${n}" fill="url(#sky)"/>
<rect y="222" width="${n}" height="35" fill="#b9c3a8"/>
<!-- flag on the roof -->
<path d="M128.5,30 V82" stroke="#6b6b6b" stroke-width="2.2"/>
<circle cx="128.5" cy="29" r="2.2" fill="${GOLD.mid}" stroke="#7a5a10" stroke-width="0.6"/>
<path d="M129.5,33 C140,29 150,37 162,33 C170,30 176,32 181,34 V41 C176,39 170,37 162,40 C150,44 140,36 129.5,40 Z" fill="${WHITE}" stroke="#b0b0b0" stroke-width="0.5"/>
<path d="M129.5,40 C140,36 150,44 162,40 C170,37 176,39 181,41 V48 C176,46 170,44 162,47 C150,51 140,43 129.5,47 Z" fill="${BLUE}"/>
<path d="M129.5,47 C140,43 150,51 162,47 C170,44 176,46 181,48 V55 C176,53 170,51 162,54 C150,58 140,50 129.5,54 Z" fill="${RED}"/>
<!-- pediment -->
<path d="M30,112 L128.5,72 L227,112 Z" fill="${stone}" stroke="${line}" stroke-width="1"/>
<path d="M48,108 L128.5,80 L209,108 Z" fill="${shade}" stroke="${line}" stroke-width="0.7"/>
<ellipse cx="128.5" cy="97" rx="9" ry="8" fill="${GOLD.mid}" stroke="#7a5a10" stroke-width="0.8"/>
<path d="M124,99 L128.5,91 L133,99 Z" fill="#7a5a10" opacity="0.5"/>
<!-- entablature -->
<rect x="26" y="112" width="205" height="8" fill="${stone}" stroke="${line}" stroke-width="1"/>
<rect x="30" y="120" width="197" height="7" fill="${shade}" stroke="${line}" stroke-width="0.8"/>
<rect x="34" y="132" width="189" height="70" fill="#cfc6b2"/>
<rect x="116" y="160" width="25" height="42" fill="#8c6a44" stroke="#5e4428" stroke-width="0.8"/>
<path d="M128.5,160 V202" stroke="#5e4428" stroke-width="0.8"/>
${cols.join("\n")}
<!-- steps -->
<rect x="24" y="207" width="209" height="6" fill="${stone}" stroke="${line}" stroke-width="0.8"/>
<rect x="18" y="213" width="221" height="6" fill="${stone}" stroke="${line}" stroke-width="0.8"/>
<rect x="12" y="219" width="233" height="6" fill="${stone}" stroke="${line}" stroke-width="0.8"/>
<text x="128.5" y="246" text-anchor="middle" font-size="13" font-weight="bold" fill="#2b3a2a">Правительство</text>`, defs);
}

function person(cx, cy, s, colour) {
  return `<circle cx="${f(cx)}" cy="${f(cy - 7 * s)}" r="${f(5 * s)}" fill="${colour}"/>
<path d="M${f(cx - 10 * s)},${f(cy + 11 * s)} V${f(cy + 5 * s)} C${f(cx - 10 * s)},${f(cy - 1 * s)} ${f(cx - 6 * s)},${f(cy - 1 * s)} ${f(cx)},${f(cy - 1 * s)} C${f(cx + 6 * s)},${f(cy - 1 * s)} ${f(cx + 10 * s)},${f(cy - 1 * s)} ${f(cx + 10 * s)},${f(cy + 5 * s)} V${f(cy + 11 * s)} Z" fill="${colour}"/>`;
}

// Deputies: a chart with one box on top and four boxes below.
function deputies() {
  const n = 257, ink = "#2a2a2a", pale = "#e6edf8";
  const out = [];
  out.push(`<rect width="${n}" height="${n}" fill="#ffffff"/>`);
  // connectors
  const xs = [36, 97, 160, 221];
  out.push(`<path d="M128,92 V128 M${xs[0]},128 H${xs[3]} ${xs.map((x) => `M${x},128 V150`).join(" ")}" stroke="#555555" stroke-width="2" fill="none" shape-rendering="crispEdges"/>`);
  // top box
  out.push(`<rect x="58" y="22" width="140" height="70" rx="6" fill="${BLUE}" stroke="#002a7a" stroke-width="2"/>`);
  out.push(person(128, 46, 1.25, "#ffffff"));
  out.push(`<text x="128" y="84" text-anchor="middle" font-size="12" font-weight="bold" fill="#ffffff">Председатель</text>`);
  // lower boxes
  for (const x of xs) {
    out.push(`<rect x="${x - 26}" y="150" width="52" height="56" rx="5" fill="${pale}" stroke="${BLUE}" stroke-width="2"/>`);
    out.push(person(x, 176, 1.05, BLUE));
  }
  out.push(`<text x="128" y="232" text-anchor="middle" font-size="14" font-weight="bold" fill="${ink}">Заместители</text>`);
  out.push(`<path d="M40,242 H216" stroke="${RED}" stroke-width="2" shape-rendering="crispEdges"/>`);
  return svg(n, n, out.join("\n"));
}

// Timeline of the presidents, 1991 to 2024.
function timeline() {
  const n = 257, ink = "#222222";
  const xa = 16, xb = 236, y = 150;
  const X = (year) => xa + (year - 1991) * (xb - xa) / (2024 - 1991);
  const terms = [
    [1991, 2000, "Ельцин", "#3b6fc4", 1],
    [2000, 2008, "Путин", RED, 1],
    [2008, 2012, "Медведев", "#2a9d6b", 2],
    [2012, 2024, "Путин", RED, 1],
  ];
  const out = [];
  out.push(`<rect width="${n}" height="${n}" fill="#ffffff"/>`);
  out.push(`<text x="128.5" y="30" text-anchor="middle" font-size="16" font-weight="bold" fill="${ink}">Президенты России</text>`);
  out.push(`<path d="M40,40 H217" stroke="${BLUE}" stroke-width="2" shape-rendering="crispEdges"/>`);
  for (const [a, b, name, colour, level] of terms) {
    out.push(`<rect x="${f(X(a))}" y="${y - 16}" width="${f(X(b) - X(a))}" height="16" fill="${colour}" shape-rendering="crispEdges"/>`);
    const cx = (X(a) + X(b)) / 2;
    if (level === 1) {
      out.push(`<text x="${f(cx)}" y="${y - 24}" text-anchor="middle" font-size="12" font-weight="bold" fill="${ink}">${name}</text>`);
    } else {
      out.push(`<path d="M${f(cx)},${y - 17} V${y - 50}" stroke="${colour}" stroke-width="1.5" shape-rendering="crispEdges"/>`);
      out.push(`<text x="${f(cx)}" y="${y - 55}" text-anchor="middle" font-size="12" font-weight="bold" fill="${ink}">${name}</text>`);
    }
  }
  // the axis with a tick for every year and long marks with labels
  const minor = [];
  for (let yr = 1991; yr <= 2024; yr++) minor.push(`M${f(X(yr))},${y} V${y + 4}`);
  out.push(`<path d="M${xa - 2},${y} H${xb + 10}" stroke="${ink}" stroke-width="2" shape-rendering="crispEdges"/>`);
  out.push(`<path d="M${xb + 16},${y} L${xb + 8},${y - 4} L${xb + 8},${y + 4} Z" fill="${ink}"/>`);
  out.push(`<path d="${minor.join(" ")}" stroke="#777777" stroke-width="1" shape-rendering="crispEdges"/>`);
  const marks = [1991, 2000, 2008, 2012, 2024];
  out.push(`<path d="${marks.map((yr) => `M${Math.round(X(yr))},${y - 20} V${y + 9}`).join(" ")}" stroke="${ink}" stroke-width="2" shape-rendering="crispEdges"/>`);
  for (const yr of marks) {
    out.push(`<text x="${f(X(yr))}" y="${y + 22}" text-anchor="middle" font-family="DejaVu Sans Condensed, DejaVu Sans" font-stretch="condensed" font-size="9.5" fill="${ink}">${yr}</text>`);
  }
  // legend
  const legend = [["Б. Н. Ельцин", "#3b6fc4", "1991–1999"], ["В. В. Путин", RED, "2000–2008, с 2012"], ["Д. А. Медведев", "#2a9d6b", "2008–2012"]];
  legend.forEach(([who, colour, years], i) => {
    const ly = 198 + i * 17;
    out.push(`<rect x="18" y="${ly - 9}" width="10" height="10" fill="${colour}" shape-rendering="crispEdges"/>`);
    out.push(`<text x="34" y="${ly}" font-size="10.5" fill="${ink}"><tspan font-weight="bold">${who}</tspan> ${years}</text>`);
  });
  return svg(n, n, out.join("\n"));
}

const outdir = process.argv[2];
if (!outdir) {
  console.error("usage: node symbols.mjs OUTDIR");
  process.exit(2);
}
mkdirSync(outdir, { recursive: true });
const pictures = { flag, gerb, vorel, gimn, government, deputies, timeline };
for (const [name, make] of Object.entries(pictures)) writeFileSync(join(outdir, `${name}.svg`), make());
