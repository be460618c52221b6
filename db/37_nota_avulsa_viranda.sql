-- What the Viranda and Orlanth stand-alone invoices read beyond the shared
-- run: the tax situations, whether IPI is recovered, each item's base
-- reduction and nature of operation (ISS and IRRF are the items' own), and
-- a number written as text as the system's database writes it.
CREATE SCHEMA IF NOT EXISTS zepra_fis;

CREATE TABLE IF NOT EXISTS zepra_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3) PRIMARY KEY
);
ALTER TABLE zepra_fis.situacao_tributaria ADD COLUMN IF NOT EXISTS descricao varchar(100);

-- 1: the IPI of the items counts in the ICMS a public body keeps back.
ALTER TABLE zepra.config_zepra ADD COLUMN IF NOT EXISTS recupera_ipi numeric;

ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS reducao_base_icms        numeric DEFAULT 0;
ALTER TABLE zepra_mat.item_nota_servico ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric;

-- A number joined to a text: no trailing zeros, a decimal comma and no zero
-- before it (7.50 -> '7,5', 12.00 -> '12', 0.5 -> ',5'), as the system's
-- database session writes it; this server would write '7.50'.
CREATE OR REPLACE FUNCTION zepra.texto_numero(p_valor numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT replace(regexp_replace(trim_scale(p_valor)::text, '^(-?)0\.', '\1.'), '.', ',')
$$;
