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
  // the standard drawn smaller, so that a caption below it says what it is
  const k = 0.78, ox = (n - n * k) / 2, oy = 4;
  return svg(n, n, `<rect width="${n}" height="${n}" fill="#ffffff"/>
<g transform="translate(${f(ox)},${oy}) scale(${k})">
<path d="${tassels.join(" ")}" stroke="${GOLD.dark}" stroke-width="2.4" stroke-linecap="round"/>
<path d="${tassels.join(" ")}" stroke="${GOLD.mid}" stroke-width="1.2" stroke-linecap="round"/>
<rect x="${a}" y="${a}" width="${side}" height="${s}" fill="${WHITE}"/>
<rect x="${a}" y="${f(a + s)}" width="${side}" height="${f(s)}" fill="${BLUE}"/>
<rect x="${a}" y="${f(a + 2 * s)}" width="${side}" height="${f(s)}" fill="${RED}"/>
<rect x="${a}" y="${a}" width="${side}" height="${side}" fill="url(#cloth)"/>
<rect x="${a - 1.5}" y="${a - 1.5}" width="${side + 3}" height="${side + 3}" fill="none" stroke="${GOLD.mid}" stroke-width="3"/>
<rect x="${a - 3}" y="${a - 3}" width="${side + 6}" height="${side + 6}" fill="none" stroke="${GOLD.line}" stroke-width="0.8"/>
<g transform="translate(${f(n / 2 - 92)},${f(n / 2 - 92)}) scale(0.92)">${e.body}</g>
</g>
<text x="128.5" y="226" text-anchor="middle" font-size="13" font-weight="bold" fill="#222222">Штандарт Президента</text>
<text x="128.5" y="243" text-anchor="middle" font-size="13" font-weight="bold" fill="#222222">Российской Федерации</text>`, defs);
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
  // the opening of the melody in 4/4 with its upbeat: G4 | C5 (half) G4 (dotted quarter) A4 (eighth) | B4 (half) E4 E4
  const notes = [
    // [x, step, stemUp, half]
    [70, 6, true, false],   // G4, the upbeat quarter
    [102, 3, false, true],  // C5, half
    [120, 6, true, false],  // G4, dotted quarter
    [142, 5, true, false],  // A4, eighth
    [174, 4, false, true],  // B4, half
    [200, 8, true, false],  // E4, quarter
    [222, 8, true, false],  // E4, quarter
  ];
  const heads = [], stems = [];
  const ledger = [];
  for (const [x, k, up, half] of notes) {
    const y = stepY(k);
    heads.push(half
      ? `<ellipse cx="${x}" cy="${f(y)}" rx="5.1" ry="3.6" transform="rotate(-22 ${x} ${f(y)})" fill="#f6f8fc" stroke="${ink}" stroke-width="1.6"/>`
      : `<ellipse cx="${x}" cy="${f(y)}" rx="5.6" ry="4.1" transform="rotate(-22 ${x} ${f(y)})" fill="${ink}"/>`);
    stems.push(up ? `M${f(x + 4.9)},${f(y - 1)} V${f(y - 30)}` : `M${f(x - 4.9)},${f(y + 1)} V${f(y + 30)}`);
    if (k >= 10) ledger.push(`M${x - 9},${top + 5 * sp} H${x + 9}`);
  }
  // the dotted quarter stands alone, its dot (G4 is on a line) in the space above
  // it; the eighth after it has a single flag hanging from the top of its stem
  const fx = 142 + 4.9, fy = stepY(5) - 30;
  const beam = `<path d="M${f(fx - 0.7)},${f(fy)} c0.5,5 4,7.5 6.5,10.5 c2.2,2.8 2.4,6 1,9.5 c0.6,-3.2 -0.4,-5.8 -2.8,-7.8 c-1.6,-1.3 -3.2,-2 -4.7,-2.4 Z" fill="${ink}"/>
<circle cx="${f(120 + 9.2)}" cy="${f(stepY(5))}" r="1.6" fill="${ink}"/>`;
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
<path d="M${x1 - 4},${top} V${top + 4 * sp}" stroke="${ink}" stroke-width="1.4" fill="none"/>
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

// Government: the White House (Дом Правительства) on the Krasnopresnenskaya
// embankment: a white tower with a clock and the flag on top, standing on a
// wide, stepped base, seen from across the Moskva river.
function government() {
  const n = 257;
  const white = "#f7f6f2", side = "#dcdad3", edge = "#8d8b84", glass = "#8fa4b8", glassDark = "#6d8195";
  const out = [];
  // rows of windows: a band of small dark panes over a width, row after row
  const windows = (x0, x1, y0, rows, rowH, pitch, w, h, colour) => {
    const s = [];
    for (let r = 0; r < rows; r++) {
      const y = y0 + r * rowH;
      for (let x = x0; x + w <= x1 + 0.01; x += pitch) s.push(`M${f(x)},${f(y)} h${w} v${h} h-${w} Z`);
    }
    return `<path d="${s.join(" ")}" fill="${colour}"/>`;
  };
  out.push(`<rect width="${n}" height="${n}" fill="url(#sky)"/>`);
  // trees behind the building and along the embankment
  out.push(`<path d="M0,178 C10,168 22,172 30,166 C40,160 52,170 60,168 L60,196 L0,196 Z M197,168 C206,162 216,170 226,164 C236,158 248,168 257,166 L257,196 L197,196 Z" fill="#7f9d6a"/>`);
  // the tower: body, the slightly set-back top storey, the clock and the flag
  out.push(`<rect x="101" y="62" width="55" height="84" fill="${white}" stroke="${edge}" stroke-width="0.8"/>`);
  out.push(`<rect x="101" y="62" width="8" height="84" fill="${side}"/><rect x="148" y="62" width="8" height="84" fill="${side}"/>`);
  out.push(windows(111.5, 146, 67, 13, 6, 4.5, 2.6, 3.6, glass));
  out.push(`<rect x="106" y="50" width="45" height="12" fill="${white}" stroke="${edge}" stroke-width="0.8"/>`);
  out.push(`<rect x="103" y="60" width="51" height="3" fill="${side}" stroke="${edge}" stroke-width="0.5"/>`);
  out.push(`<circle cx="128.5" cy="55.5" r="4.6" fill="#ffffff" stroke="#2b2b2b" stroke-width="1"/>`);
  out.push(`<path d="M128.5,55.5 V52.3 M128.5,55.5 L131,56.8" stroke="#2b2b2b" stroke-width="0.8" stroke-linecap="round"/>`);
  out.push(`<rect x="116" y="44" width="25" height="6" fill="${white}" stroke="${edge}" stroke-width="0.7"/>`);
  out.push(`<path d="M128.5,44 V14" stroke="#6b6b6b" stroke-width="1.4"/>`);
  out.push(`<circle cx="128.5" cy="13.5" r="1.4" fill="${GOLD.mid}"/>`);
  out.push(`<path d="M129.2,15 C136,13 142,18 150,15 V21 C142,24 136,19 129.2,21 Z" fill="${WHITE}" stroke="#b0b0b0" stroke-width="0.4"/>`);
  out.push(`<path d="M129.2,21 C136,19 142,24 150,21 V27 C142,30 136,25 129.2,27 Z" fill="${BLUE}"/>`);
  out.push(`<path d="M129.2,27 C136,25 142,30 150,27 V33 C142,36 136,31 129.2,33 Z" fill="${RED}"/>`);
  // the base: a wide block in three steps, its middle part in front of the tower
  out.push(`<rect x="18" y="164" width="221" height="34" fill="${white}" stroke="${edge}" stroke-width="0.8"/>`);
  out.push(windows(22, 235, 168, 4, 7.5, 4.2, 2.4, 4, glass));
  out.push(`<rect x="44" y="150" width="169" height="16" fill="${white}" stroke="${edge}" stroke-width="0.8"/>`);
  out.push(windows(48, 209, 154, 2, 6.5, 4.2, 2.4, 3.6, glass));
  out.push(`<rect x="74" y="138" width="109" height="14" fill="${white}" stroke="${edge}" stroke-width="0.8"/>`);
  out.push(windows(78, 179, 141.5, 2, 6, 4.2, 2.4, 3.4, glass));
  out.push(`<path d="M18,164 H239 M44,150 H213 M74,138 H183" stroke="${edge}" stroke-width="1.2"/>`);
  // the central entrance: a tall dark glazed bay under the tower, with steps
  out.push(`<rect x="116" y="152" width="25" height="46" fill="${glassDark}" stroke="${edge}" stroke-width="0.6"/>`);
  out.push(`<path d="M122.25,152 V198 M128.5,152 V198 M134.75,152 V198" stroke="#a9bccd" stroke-width="0.6"/>`);
  out.push(`<path d="M104,198 L110,191 H147 L153,198 Z" fill="${side}" stroke="${edge}" stroke-width="0.6"/>`);
  // the embankment, the river and the caption
  out.push(`<rect x="0" y="198" width="${n}" height="8" fill="#b9b5aa"/>`);
  out.push(`<path d="M0,198 H${n}" stroke="#8a867c" stroke-width="1"/>`);
  out.push(`<rect x="0" y="206" width="${n}" height="22" fill="url(#river)"/>`);
  out.push(`<path d="M20,214 H60 M90,220 H140 M170,213 H230" stroke="#ffffff" stroke-opacity="0.45" stroke-width="1.2"/>`);
  out.push(`<rect x="0" y="228" width="${n}" height="29" fill="#ffffff"/>`);
  out.push(`<text x="128.5" y="247" text-anchor="middle" font-size="13" font-weight="bold" fill="#2b3a2a">Дом Правительства</text>`);
  const defs = `
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#9cc4ea"/><stop offset="1" stop-color="#e4f0fa"/>
</linearGradient>
<linearGradient id="river" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#5f86a8"/><stop offset="1" stop-color="#86a9c6"/>
</linearGradient>`;
  return svg(n, n, out.join("\n"), defs);
}

function person(cx, cy, s, colour) {
  return `<circle cx="${f(cx)}" cy="${f(cy - 7 * s)}" r="${f(5 * s)}" fill="${colour}"/>
<path d="M${f(cx - 10 * s)},${f(cy + 11 * s)} V${f(cy + 5 * s)} C${f(cx - 10 * s)},${f(cy - 1 * s)} ${f(cx - 6 * s)},${f(cy - 1 * s)} ${f(cx)},${f(cy - 1 * s)} C${f(cx + 6 * s)},${f(cy - 1 * s)} ${f(cx + 10 * s)},${f(cy - 1 * s)} ${f(cx + 10 * s)},${f(cy + 5 * s)} V${f(cy + 11 * s)} Z" fill="${colour}"/>`;
}

// Deputies: the Chairman on top; below him the First Deputy Chairman and a row
// of the nine Deputy Chairmen, as in the Government formed in May 2024.
function deputies() {
  const n = 257, ink = "#2a2a2a", pale = "#e6edf8", wire = "#555555";
  const out = [];
  out.push(`<rect width="${n}" height="${n}" fill="#ffffff"/>`);
  const xs = [];
  for (let i = 0; i < 9; i++) xs.push(Math.round(16 + i * (241 - 16) / 8));
  const bus = 70, rowBus = 136, rowTop = 144;
  // connectors: the Chairman's line down to a bus, the First Deputy in the middle,
  // the bus's ends down to the row of deputies
  out.push(`<path d="M128,52 V${bus} M${xs[0]},${bus} H${xs[8]} M128,${bus} V80 M${xs[0]},${bus} V${rowBus} M${xs[8]},${bus} V${rowBus} M${xs[0]},${rowBus} H${xs[8]} ${xs.map((x) => `M${x},${rowBus} V${rowTop}`).join(" ")}" stroke="${wire}" stroke-width="2" fill="none" shape-rendering="crispEdges"/>`);
  // the Chairman
  out.push(`<rect x="62" y="6" width="132" height="46" rx="6" fill="${BLUE}" stroke="#002a7a" stroke-width="2"/>`);
  out.push(person(128, 21, 0.85, "#ffffff"));
  out.push(`<text x="128" y="45" text-anchor="middle" font-size="11.5" font-weight="bold" fill="#ffffff">Председатель</text>`);
  // the First Deputy Chairman
  out.push(`<rect x="54" y="80" width="148" height="42" rx="5" fill="#c9d8f2" stroke="${BLUE}" stroke-width="2"/>`);
  out.push(person(128, 94, 0.72, BLUE));
  out.push(`<text x="128" y="116" text-anchor="middle" font-size="10.5" font-weight="bold" fill="${ink}">Первый заместитель</text>`);
  // nine Deputy Chairmen
  xs.forEach((x, i) => {
    out.push(`<rect x="${x - 11}" y="${rowTop}" width="22" height="34" rx="3" fill="${pale}" stroke="${BLUE}" stroke-width="1.6"/>`);
    out.push(person(x, rowTop + 14, 0.62, BLUE));
    out.push(`<text x="${x}" y="${rowTop + 31}" text-anchor="middle" font-size="7.5" font-weight="bold" fill="${ink}">${i + 1}</text>`);
  });
  out.push(`<text x="128" y="204" text-anchor="middle" font-size="13" font-weight="bold" fill="${ink}">Заместители</text>`);
  out.push(`<text x="128" y="220" text-anchor="middle" font-size="10.5" fill="${ink}">первый заместитель</text>`);
  out.push(`<text x="128" y="234" text-anchor="middle" font-size="10.5" fill="${ink}">и девять заместителей (2024)</text>`);
  out.push(`<path d="M40,244 H216" stroke="${RED}" stroke-width="2" shape-rendering="crispEdges"/>`);
  return svg(n, n, out.join("\n"));
}

// Timeline of the presidents, 1991 to 2030: the current term runs to 2030 and
// a mark shows the present («н. в.», настоящее время), March 2026, the date the
// texts speak of.
function timeline() {
  const n = 257, ink = "#222222";
  const xa = 14, xb = 234, y = 150, now = 2026.21; // March 2026
  const X = (year) => xa + (year - 1991) * (xb - xa) / (2030 - 1991);
  const terms = [
    [1991, 2000, "Ельцин", "#3b6fc4", 1],
    [2000, 2008, "Путин", RED, 1],
    [2008, 2012, "Медведев", "#2a9d6b", 2],
    [2012, 2030, "Путин", RED, 1],
  ];
  const out = [];
  out.push(`<rect width="${n}" height="${n}" fill="#ffffff"/>`);
  out.push(`<defs><pattern id="ahead" patternUnits="userSpaceOnUse" width="4" height="4" patternTransform="rotate(45)">
<rect width="4" height="4" fill="#f3b2ab"/><rect width="2" height="4" fill="${RED}"/></pattern></defs>`);
  out.push(`<text x="128.5" y="30" text-anchor="middle" font-size="16" font-weight="bold" fill="${ink}">Президенты России</text>`);
  out.push(`<path d="M40,40 H217" stroke="${BLUE}" stroke-width="2" shape-rendering="crispEdges"/>`);
  for (const [a, b, name, colour, level] of terms) {
    const solidEnd = Math.min(b, now);
    out.push(`<rect x="${f(X(a))}" y="${y - 16}" width="${f(X(solidEnd) - X(a))}" height="16" fill="${colour}" shape-rendering="crispEdges"/>`);
    if (b > now) {
      // the rest of the current term, still ahead
      out.push(`<rect x="${f(X(now))}" y="${y - 16}" width="${f(X(b) - X(now))}" height="16" fill="url(#ahead)" shape-rendering="crispEdges"/>`);
    }
    const cx = (X(a) + X(solidEnd)) / 2;
    if (level === 1) {
      out.push(`<text x="${f(cx)}" y="${y - 24}" text-anchor="middle" font-size="11" font-weight="bold" fill="${ink}">${name}</text>`);
    } else {
      out.push(`<path d="M${f(cx)},${y - 17} V${y - 50}" stroke="${colour}" stroke-width="1.5" shape-rendering="crispEdges"/>`);
      out.push(`<text x="${f(cx)}" y="${y - 55}" text-anchor="middle" font-size="11" font-weight="bold" fill="${ink}">${name}</text>`);
    }
  }
  // the present: a thin line over the bar with «н. в.» above it
  const xn = Math.round(X(now));
  out.push(`<path d="M${xn},${y - 17} V${y - 50}" stroke="${ink}" stroke-width="1" stroke-dasharray="3 2" shape-rendering="crispEdges"/>`);
  out.push(`<text x="${xn}" y="${y - 55}" text-anchor="middle" font-size="11" font-weight="bold" fill="${ink}">н. в.</text>`);
  // the axis with a tick for every year and long marks with labels
  const minor = [];
  for (let yr = 1991; yr <= 2030; yr++) minor.push(`M${f(X(yr))},${y} V${y + 4}`);
  out.push(`<path d="M${xa - 2},${y} H${xb + 10}" stroke="${ink}" stroke-width="2" shape-rendering="crispEdges"/>`);
  out.push(`<path d="M${xb + 16},${y} L${xb + 8},${y - 4} L${xb + 8},${y + 4} Z" fill="${ink}"/>`);
  out.push(`<path d="${minor.join(" ")}" stroke="#777777" stroke-width="1" shape-rendering="crispEdges"/>`);
  // marks too close for their labels to stand side by side get a longer tick and a lower label
  const marks = [1991, 2000, 2008, 2012, 2024, 2030], lower = new Set([2008]);
  out.push(`<path d="${marks.map((yr) => `M${Math.round(X(yr))},${y - 20} V${y + (lower.has(yr) ? 21 : 9)}`).join(" ")}" stroke="${ink}" stroke-width="2" shape-rendering="crispEdges"/>`);
  for (const yr of marks) {
    out.push(`<text x="${f(X(yr))}" y="${y + (lower.has(yr) ? 33 : 22)}" text-anchor="middle" font-family="DejaVu Sans Condensed, DejaVu Sans" font-stretch="condensed" font-size="9.5" fill="${ink}">${yr}</text>`);
  }
  // legend
  const legend = [["Б. Н. Ельцин", "#3b6fc4", "1991–1999"], ["В. В. Путин", RED, "2000–2008, с 2012"], ["Д. А. Медведев", "#2a9d6b", "2008–2012"]];
  legend.forEach(([who, colour, years], i) => {
    const ly = 198 + i * 15;
    out.push(`<rect x="18" y="${ly - 9}" width="10" height="10" fill="${colour}" shape-rendering="crispEdges"/>`);
    out.push(`<text x="34" y="${ly}" font-size="10.5" fill="${ink}"><tspan font-weight="bold">${who}</tspan> ${years}</text>`);
  });
  const ly = 198 + 3 * 15;
  out.push(`<rect x="18" y="${ly - 9}" width="10" height="10" fill="url(#ahead)" shape-rendering="crispEdges"/>`);
  out.push(`<text x="34" y="${ly}" font-size="10.5" fill="${ink}">срок полномочий до 2030 года</text>`);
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
