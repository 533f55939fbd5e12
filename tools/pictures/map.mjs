// Renders the map of the Russian Federation as SVG on standard output.
// Usage: node map.mjs > russia.svg
// Country outlines: Natural Earth Admin 0 countries, 1:50m, as TopoJSON from
// the npm package world-atlas (countries-50m.json).
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { feature, mesh } from "topojson-client";
import { geoConicEqualArea, geoPath, geoGraticule, geoContains } from "d3-geo";

const require = createRequire(import.meta.url);
const topo = JSON.parse(readFileSync(require.resolve("world-atlas/countries-50m.json"), "utf8"));

const W = 689, H = 465;
const RUSSIA_ID = "643";

const countries = feature(topo, topo.objects.countries).features;
const russia = countries.find((f) => f.id === RUSSIA_ID);
if (!russia) throw new Error("Russia (ISO 3166 numeric 643) not found in the data");
const others = countries.filter((f) => f.id !== RUSSIA_ID);

// Equal-area conic with standard parallels 52 and 64 degrees north, centred on
// 100 degrees east: the rotation keeps Chukotka (which crosses the 180th
// meridian) in one piece, because the cut is moved to 80 degrees west.
const projection = geoConicEqualArea()
  .parallels([52, 64])
  .rotate([-100, 0])
  .center([0, 62]);
projection.fitExtent([[14, 58], [W - 14, H - 12]], russia);

const path = geoPath(projection);
const r2 = (n) => Math.round(n * 100) / 100;
const d = (obj) => {
  const s = path(obj);
  return s ? s.replace(/-?\d+\.\d+/g, (m) => String(r2(parseFloat(m)))) : "";
};

const graticule = geoGraticule().step([20, 10]).extentMinor([[-180, -80], [180, 89.9]]);
const borders = mesh(topo, topo.objects.countries, (a, b) => a !== b && a.id !== RUSSIA_ID && b.id !== RUSSIA_ID);
const coastOthers = mesh(topo, topo.objects.countries, (a, b) => a === b && a.id !== RUSSIA_ID);

const pt = (lon, lat) => projection([lon, lat]).map(r2);

const moscow = pt(37.62, 55.75);

function text(x, y, s, attrs = "") {
  return `<text x="${x}" y="${y}" ${attrs}>${s}</text>`;
}

const sea = "#cfe4f2";
const seaText = "#4d7ea8";
const land = "#efebe0";
const landEdge = "#b9b2a0";
const rus = "#c4543f";
const rusEdge = "#7b2a1f";

// Label positions (in pixels) chosen where the map shows open water.
const oceanLabels = [
  [[430, 92], "Северный Ледовитый океан", 12],
  [[604, 262], "Охотское", 9],
  [[604, 273], "море", 9],
];

const out = [];
out.push(`<?xml version="1.0" encoding="UTF-8"?>`);
out.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}" font-family="DejaVu Sans">`);
out.push(`<rect width="${W}" height="${H}" fill="${sea}"/>`);
out.push(`<path d="${d(graticule())}" fill="none" stroke="#ffffff" stroke-opacity="0.75" stroke-width="0.7"/>`);
out.push(`<path d="${d({ type: "FeatureCollection", features: others })}" fill="${land}" stroke="none"/>`);
out.push(`<path d="${d(borders)}" fill="none" stroke="${landEdge}" stroke-width="0.6"/>`);
out.push(`<path d="${d(coastOthers)}" fill="none" stroke="#9fb6c6" stroke-width="0.5"/>`);
out.push(`<path d="${d(russia)}" fill="${rus}" stroke="${rusEdge}" stroke-width="0.8" stroke-linejoin="round"/>`);
for (const [[x, y], s, size] of oceanLabels) {
  out.push(text(x, y, s, `font-size="${size}" font-style="italic" fill="${seaText}" text-anchor="middle"`));
}
// Moscow
out.push(`<circle cx="${moscow[0]}" cy="${moscow[1]}" r="4" fill="#ffffff" stroke="#1d1d1d" stroke-width="1.4"/>`);
out.push(`<circle cx="${moscow[0]}" cy="${moscow[1]}" r="1.6" fill="#1d1d1d"/>`);
out.push(text(r2(moscow[0] + 7), r2(moscow[1] + 4), "Москва",
  `font-size="12" font-weight="bold" fill="#1d1d1d" stroke="#ffffff" stroke-width="3" stroke-linejoin="round" paint-order="stroke"`));
// Title
out.push(text(16, 30, "Российская Федерация",
  `font-size="20" font-weight="bold" fill="#5a1f16" stroke="#ffffff" stroke-opacity="0.8" stroke-width="4" stroke-linejoin="round" paint-order="stroke"`));
out.push(`<rect x="0.5" y="0.5" width="${W - 1}" height="${H - 1}" fill="none" stroke="#7f8c96" stroke-width="1"/>`);
out.push(`</svg>`);
process.stdout.write(out.join("\n") + "\n");
