// Prints, as JSON, the German names of @faker-js/faker's German locale:
// first names, surnames, towns, countries, federal states and car makers.
// make_vocabulary.py leaves these names out of Deutsch.ix (name_sources.py).
import { pathToFileURL } from "node:url";

const module = await import(pathToFileURL(process.argv[2]).href);
const locale = module.faker.rawDefinitions;
const first = locale.person.first_name;
console.log(JSON.stringify({
  first: [...first.female, ...first.male, ...(first.generic ?? [])],
  last: locale.person.last_name.generic,
  city: locale.location.city_name,
  country: locale.location.country,
  state: locale.location.state,
  maker: locale.vehicle.manufacturer,
}));
